#include "scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "engine/fs/file_system.h"

namespace spreadsheet {

namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

void flush_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Not the engine's temporary prefix: that marks names a rename moves through, and a journal may own them.
std::string scratch_name() {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device source;
    std::string name = ".qorvane-export-";
    for (int i = 0; i < 16; ++i) name.push_back(digits[source() % 16]);
    return name + ".partial";
}

std::filesystem::path folder_of(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

int ScratchFile::descriptor() const { return static_cast<int>(file_); }

std::string ScratchFile::name_for_library() const { return path_.native(); }

ScratchFile::ScratchFile(std::filesystem::path target, ExistingFile existing)
    : target_(std::move(target)), existing_(existing) {
    if (existing_ == ExistingFile::keep) {
        if (const auto kind = engine::fs::lookup(target_)) {
            error_ = std::make_error_code(*kind == engine::fs::EntryKind::folder ? std::errc::is_a_directory
                                                                                 : std::errc::file_exists);
            return;
        }
    }
    // O_EXCL makes a clash with another scratch file an error, not a shared file: draw again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        path_ = folder_of(target_) / scratch_name();
        file_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file_ >= 0 || errno != EEXIST) break;
    }
    if (file_ < 0) error_ = last_error();
}

ScratchFile::~ScratchFile() {
    if (file_ >= 0) ::close(descriptor());
    if (!placed_ && !path_.empty() && !error_) ::unlink(path_.c_str());
}

std::error_code ScratchFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code ScratchFile::place() {
    // The descriptor flushes what any descriptor of the file wrote, a library's own included.
    if (::fsync(descriptor()) != 0) return last_error();
    const int fd = descriptor();
    file_ = -1;
    if (::close(fd) != 0) return last_error();
    std::error_code error;
    if (existing_ == ExistingFile::keep) {
        error = engine::fs::rename_no_replace(path_, target_);
    } else if (::rename(path_.c_str(), target_.c_str()) != 0) {
        error = last_error();
    }
    if (error) return error;
    placed_ = true;
    // The file is in place under its name, so a folder that cannot be flushed (some FUSE file systems
    // refuse fsync on folders) does not turn the finished write into a failure.
    flush_folder(folder_of(target_));
    return {};
}

}  // namespace spreadsheet
