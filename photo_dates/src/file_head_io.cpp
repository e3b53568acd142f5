/*
 * Serves exiv2's reads from a head held in memory and, past it, from the descriptor by pread,
 * which leaves the descriptor's own offset alone. The position is therefore kept here: seek and
 * open set it, reads advance it, and it never passes size_. Whole-file access goes through mmap,
 * which hands out the head when that is the entire file and otherwise a read-only mapping kept
 * until munmap, close or destruction.
 */
#include "file_head_io.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include <exiv2/error.hpp>

namespace photo_dates {

FileHeadIo::FileHeadIo(int fd, std::size_t file_size, std::size_t head_size, std::string path)
    : fd_(fd), size_(file_size), path_(std::move(path)), head_(std::min(head_size, file_size)) {
    std::size_t got = 0;
    // pread may return fewer bytes than asked, so it is repeated until the head is full, the file
    // ends or a read fails.
    while (got < head_.size()) {
        const ssize_t n = pread(fd_, head_.data() + got, head_.size() - got, static_cast<off_t>(got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A file that is shorter than it said is taken as it is.
    head_.resize(got);
    // With 100 bytes announced and 40 read, size_ becomes 40: the head is then the whole file, and
    // no later read or mapping goes beyond it.
    if (got < std::min(head_size, file_size)) size_ = got;
}

FileHeadIo::~FileHeadIo() { munmap(); }

// Opening again starts from the beginning, as FileIo does; the descriptor stays as it is.
int FileHeadIo::open() {
    position_ = 0;
    eof_ = false;
    return 0;
}

// Gives back only the mapping; the position and the head remain, and reading can go on.
int FileHeadIo::close() { return munmap(); }

long FileHeadIo::write(const Exiv2::byte*, long) { return 0; }

long FileHeadIo::write(Exiv2::BasicIo&) { return 0; }

int FileHeadIo::putb(Exiv2::byte) { return EOF; }

Exiv2::DataBuf FileHeadIo::read(long rcount) {
    const long available = static_cast<long>(size_ - std::min(position_, size_));
    Exiv2::DataBuf buf(std::clamp(rcount, 0L, available));
    // The buffer's size shrinks to what was really read, which may be less than was available.
    buf.size_ = read(buf.pData_, buf.size_);
    return buf;
}

long FileHeadIo::read(Exiv2::byte* buf, long rcount) {
    if (rcount <= 0) return 0;
    const std::size_t wanted = static_cast<std::size_t>(rcount);
    const std::size_t available = size_ - std::min(position_, size_);
    const std::size_t count = std::min(wanted, available);
    std::size_t done = 0;
    if (position_ < head_.size()) {
        // With a head of 65536 bytes, a read of 10 at position 65530 takes 6 from memory, and the
        // loop below fetches 4 from the file at 65536.
        done = std::min(count, head_.size() - position_);
        std::memcpy(buf, head_.data() + position_, done);
    }
    while (done < count) {
        const ssize_t n = pread(fd_, buf + done, count - done, static_cast<off_t>(position_ + done));
        if (n <= 0) {
            // A return of 0 means the file ended before size_, which is no error.
            error_ = n < 0;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    position_ += done;
    if (done < wanted) eof_ = true;
    return static_cast<long>(done);
}

int FileHeadIo::getb() {
    Exiv2::byte b = 0;
    // A byte of 0xFF comes back as 255, distinct from the negative EOF.
    return read(&b, 1) == 1 ? b : EOF;
}

void FileHeadIo::transfer(Exiv2::BasicIo&) { throw Exiv2::Error(Exiv2::kerFunctionNotSupported, "transfer"); }

int FileHeadIo::seek(long offset, Position pos) {
    const long base = pos == beg ? 0 : pos == cur ? static_cast<long>(position_) : static_cast<long>(size_);
    // Past the end of a long, as exiv2 computes offsets from what a file says.
    if ((offset > 0 && base > std::numeric_limits<long>::max() - offset) || base + offset < 0) return 1;
    const long target = base + offset;
    // Exactly at the end is allowed; beyond it the position stays unchanged.
    if (static_cast<std::size_t>(target) > size_) {
        eof_ = true;
        return 1;
    }
    position_ = static_cast<std::size_t>(target);
    eof_ = false;
    return 0;
}

Exiv2::byte* FileHeadIo::mmap(bool is_writeable) {
    if (is_writeable) throw Exiv2::Error(Exiv2::kerFailedToMapFileForReadWrite, path_, "read only");
    // A file the head holds whole needs no mapping.
    if (head_.size() == size_) return head_.data();
    if (!mapped_) {
        void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
        if (mapped == MAP_FAILED) throw Exiv2::Error(Exiv2::kerFailedToMapFileForReadWrite, path_, "mmap");
        mapped_ = mapped;
    }
    return static_cast<Exiv2::byte*>(mapped_);
}

int FileHeadIo::munmap() {
    // With nothing mapped this does nothing, so close() and the destructor can both call it.
    if (!mapped_) return 0;
    const int result = ::munmap(mapped_, size_);
    mapped_ = nullptr;
    return result;
}

long FileHeadIo::tell() const { return static_cast<long>(position_); }

std::size_t FileHeadIo::size() const { return size_; }

bool FileHeadIo::isopen() const { return true; }

int FileHeadIo::error() const { return error_ ? 1 : 0; }

bool FileHeadIo::eof() const { return eof_; }

std::string FileHeadIo::path() const { return path_; }

}  // namespace photo_dates
