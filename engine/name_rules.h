#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class TargetKind { file, dir };

// Text runs are kept lower-cased as code points and numbers as their decimal digits without leading
// zeros, so that keys of any length compare exactly without arbitrary-precision arithmetic.
class NaturalSortKey {
public:
    friend bool operator==(const NaturalSortKey&, const NaturalSortKey&) = default;
    friend bool operator<(const NaturalSortKey& a, const NaturalSortKey& b);

private:
    friend NaturalSortKey natural_sort_key(std::string_view name);
    // Always one more text than numbers: text, number, text, ..., number, text.
    std::vector<std::u32string> texts_;
    std::vector<std::string> numbers_;
};

NaturalSortKey natural_sort_key(std::string_view name);

// Names of the files (or subfolders) directly inside `folder`, in natural order. A path that is not an
// existing folder yields an empty list; a folder that exists but cannot be read throws
// std::filesystem::filesystem_error.
std::vector<std::string> list_items(const std::filesystem::path& folder, TargetKind target = TargetKind::file,
                                    std::optional<std::string_view> ext_filter = std::nullopt);

struct Verdict {
    bool valid;
    std::string message;
};

Verdict is_valid_name(std::optional<std::string_view> name);

// (base, extension); base + extension == input.
std::pair<std::string, std::string> split_extension(std::string_view name_or_path);

// Two names are the same name when their keys are equal.
std::string name_key(std::string_view name);

}  // namespace engine
