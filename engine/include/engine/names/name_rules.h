#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/names/name_words.h"

namespace engine {

// Whether a run or a listing is about the files of a folder or its subfolders.
enum class TargetKind { file, dir };

// Why the name check refuses a name.
enum class NameFault { none, empty, dots, illegal_characters };

struct Verdict {
    bool valid;
    // The refusal in the default words; verdict_text words it in others.
    std::string message;
    NameFault fault = NameFault::none;
    // illegal_characters: the characters found, in code-point order.
    std::string illegal{};
};

Verdict is_valid_name(std::optional<std::string_view> name);
// The refusal a verdict stands for, in `words`; empty for a valid name.
std::string verdict_text(const Verdict& verdict, const NameWords& words);

// (base, extension); base + extension == input.
std::pair<std::string, std::string> split_extension(std::string_view name_or_path);
// The size of the extension split_extension would give, without making the two strings.
std::size_t extension_size(std::string_view name_or_path);

// Two names are the same name when their keys are equal.
std::string name_key(std::string_view name);

}  // namespace engine
