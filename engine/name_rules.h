#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace fs {
struct FolderEntry;
}

enum class TargetKind { file, dir };

// The key is one byte string whose plain byte order is the natural order, so sorting compares flat memory
// (the encoding is described in natural_sort_key.cpp).
class NaturalSortKey {
public:
    friend bool operator==(const NaturalSortKey&, const NaturalSortKey&) = default;
    friend bool operator<(const NaturalSortKey& a, const NaturalSortKey& b) { return a.bytes_ < b.bytes_; }

private:
    friend NaturalSortKey natural_sort_key(std::string_view name);
    std::string bytes_;
};

NaturalSortKey natural_sort_key(std::string_view name);

// Whether a listing includes the entries a folder's ordinary view hides: names that begin with a dot and,
// on Windows, entries with the hidden or system attribute.
enum class HiddenEntries { listed, skipped };

// Whether a listing with HiddenEntries::skipped leaves the entry out.
bool is_hidden(const fs::FolderEntry& entry);

// Names of the files (or subfolders) directly inside `folder`, in natural order. A path that is not an
// existing folder yields an empty list; a folder that exists but cannot be read throws
// std::filesystem::filesystem_error.
std::vector<std::string> list_items(const std::filesystem::path& folder, TargetKind target = TargetKind::file,
                                    std::optional<std::string_view> ext_filter = std::nullopt,
                                    HiddenEntries hidden = HiddenEntries::listed);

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
