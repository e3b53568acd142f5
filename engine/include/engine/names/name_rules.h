#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Whether a run or a listing is about the files of a folder or its subfolders.
enum class TargetKind { file, dir };

struct Verdict {
    bool valid;
    std::string message;
};

Verdict is_valid_name(std::optional<std::string_view> name);

// (base, extension); base + extension == input.
std::pair<std::string, std::string> split_extension(std::string_view name_or_path);
// The size of the extension split_extension would give, without making the two strings.
std::size_t extension_size(std::string_view name_or_path);

// Two names are the same name when their keys are equal.
std::string name_key(std::string_view name);

}  // namespace engine
