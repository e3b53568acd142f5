#include "pages/name_list/output_place.h"

#include <algorithm>
#include <system_error>

#include "engine/fs/file_system.h"
#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "engine/text/phrase.h"

namespace name_list {
namespace {

namespace std_fs = std::filesystem;

// The path with every link and `..` of its existing part resolved, so that walking up its parents walks
// up the real folders. A path the system cannot resolve is taken as written.
std_fs::path real_path(const std_fs::path& path) {
    std::error_code ec;
    std_fs::path real = std_fs::weakly_canonical(path, ec);
    if (ec) real = std_fs::absolute(path, ec).lexically_normal();
    return real;
}

}  // namespace

OutputPlace::OutputPlace(const std_fs::path& output_folder) {
    std_fs::path folder = real_path(output_folder);
    for (;;) {
        if (const auto identity = engine::fs::FolderAccess(folder).identity()) ancestry_.push_back(*identity);
        std_fs::path parent = folder.parent_path();
        if (parent.empty() || parent == folder) break;
        folder = std::move(parent);
    }
}

bool OutputPlace::is_or_holds_output(const std_fs::path& item) const {
    const auto identity = engine::fs::FolderAccess(item).identity();
    return identity && std::find(ancestry_.begin(), ancestry_.end(), *identity) != ancestry_.end();
}

std::string output_inside_item_message(std::string_view item, const NameListWords& words) {
    return engine::text::fill_in(words.output_inside_item, {engine::shown_name(item)});
}

std::optional<std::string> item_holding_output(const std_fs::path& source_folder, std::span<const std::string> items,
                                               const std_fs::path& output_folder) {
    const OutputPlace place(output_folder);
    for (const std::string& item : items) {
        if (place.is_or_holds_output(source_folder / engine::path_from_utf8(item))) return item;
    }
    return std::nullopt;
}

}  // namespace name_list
