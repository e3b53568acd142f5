#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

// Copies that never replace anything: every destination is created exclusively, so an entry that appears
// between a caller's existence test and the copy is reported instead of overwritten. Nothing a failed copy
// wrote is removed. Part of the file-system layer: each platform has its own implementation beside this
// header (file_copy_posix.cpp builds on the Linux system calls, copy_file_range for the content).
namespace engine::fs {

struct CopyFailure {
    std::filesystem::path path;  // the source or destination entry the failing operation was about
    std::error_code error;
};

// Asked between chunks of a file and between the entries of a folder tree. Once it answers yes, the copy
// stops, removes what it had written of the entry in progress (it created all of that itself) and fails
// with std::errc::operation_canceled.
using CopyCancel = std::function<bool()>;

// Copies the regular file `from` (links followed) to the new file `to`, with its permission bits and its
// access and modification times.
std::optional<CopyFailure> copy_file_no_replace(const std::filesystem::path& from, const std::filesystem::path& to,
                                                const CopyCancel& cancelled = {});

// Copies the folder `from` (a link to it followed) with everything inside it to the new folder `to`. The
// source folder's entries are read before the destination is created, so a destination inside the source
// is not copied into itself. Links inside the tree are copied as links, never followed. Every file keeps
// its permission bits and times, every folder those of its source folder. A failing entry does not stop
// the rest; all failures are returned at the end, in the order they arose.
std::vector<CopyFailure> copy_folder_tree_no_replace(const std::filesystem::path& from, const std::filesystem::path& to,
                                                     const CopyCancel& cancelled = {});

}  // namespace engine::fs
