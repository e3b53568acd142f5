#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <exiv2/basicio.hpp>

namespace photo_dates {

// exiv2's input from a file already open for reading, without writing. Its first bytes are read once, in
// one call, when it is made, and every read inside them is served from memory; FileIo instead opens the
// file again on every open() (ImageFactory opens it three times) and reads it in small steps. Reads past
// the head go to the file, and a read never asks for more than the file still holds, so that a length a
// hostile file gives cannot make it allocate more than the file's size.
class FileHeadIo : public Exiv2::BasicIo {
public:
    // The head is at most `head_size` bytes; `fd` stays open and owned by the caller, and must outlive this.
    FileHeadIo(int fd, std::size_t file_size, std::size_t head_size, std::string path);
    ~FileHeadIo() override;

    // The file's first bytes, as many as were read when it was made.
    std::span<const Exiv2::byte> head() const { return head_; }

    int open() override;
    int close() override;
    long write(const Exiv2::byte* data, long wcount) override;
    long write(Exiv2::BasicIo& src) override;
    int putb(Exiv2::byte data) override;
    Exiv2::DataBuf read(long rcount) override;
    long read(Exiv2::byte* buf, long rcount) override;
    int getb() override;
    void transfer(Exiv2::BasicIo& src) override;
    int seek(long offset, Position pos) override;
    Exiv2::byte* mmap(bool is_writeable = false) override;
    int munmap() override;
    long tell() const override;
    std::size_t size() const override;
    bool isopen() const override;
    int error() const override;
    bool eof() const override;
    std::string path() const override;

private:
    int fd_;
    std::size_t size_;
    std::string path_;
    std::vector<Exiv2::byte> head_;
    std::size_t position_ = 0;
    bool eof_ = false;
    bool error_ = false;
    void* mapped_ = nullptr;
};

}  // namespace photo_dates
