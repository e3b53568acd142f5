/*
 * Sums up a file or folder in a small stamp that can be compared later to tell whether it was
 * changed. A file's stamp comes straight from its directory details; for a folder, add_contents
 * walks the tree and folds what it finds into the same fields.
 */
#include "engine/copies/copy_stamp.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

// Failure gives 0, which cannot raise the maximum kept by add_contents above a time after 1970.
std::int64_t modified_ns_of(const std_fs::path& path, std::error_code& ec) {
    const std_fs::file_time_type time = std_fs::last_write_time(path, ec);
    if (ec) return 0;
    const auto since_epoch = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
}

// Adds what a folder holds at any depth to `stamp`. Links inside are counted, never followed, as the copy
// made them links.
void add_contents(const std_fs::path& folder, CopyStamp& stamp) {
    std::error_code ec;
    for (auto it = std_fs::recursive_directory_iterator(folder, ec);
         !ec && it != std_fs::recursive_directory_iterator(); it.increment(ec)) {
        // A folder with a 10-byte file and a subfolder holding a 5-byte file ends up with 3
        // entries and a size of 15.
        ++stamp.entries;
        const std_fs::file_status status = it->symlink_status(ec);
        if (ec || std_fs::is_symlink(status)) continue;
        std::error_code entry_ec;
        // The newest time at any depth wins, so an edit deep inside shows even when the top
        // folder's own time stays the same.
        stamp.modified_ns = std::max(stamp.modified_ns, modified_ns_of(it->path(), entry_ec));
        if (std_fs::is_regular_file(status)) {
            const std::uintmax_t size = std_fs::file_size(it->path(), entry_ec);
            if (!entry_ec) stamp.size += size;
        }
    }
}

}  // namespace

std::optional<CopyStamp> stamp_of(const std_fs::path& folder, const std::string& name) {
    const fs::FolderAccess access(folder);
    const std::optional<fs::EntryDetails> details = access.details_of(name);
    const std::optional<fs::EntryKind> kind = access.lookup(name);
    if (!details || !kind || *kind == fs::EntryKind::other) return std::nullopt;
    CopyStamp stamp;
    stamp.identity = {details->device, details->file_number};
    stamp.modified_ns = details->modified_ns;
    if (*kind == fs::EntryKind::regular_file) {
        stamp.size = details->size;
    } else {
        add_contents(folder / path_from_utf8(name), stamp);
    }
    return stamp;
}

}  // namespace engine
