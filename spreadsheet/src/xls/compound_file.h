#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spreadsheet {

// An OLE compound file (the container of .xls workbooks and of encrypted Office documents), held in
// memory. Damaged structures make a stream unreadable rather than reading out of bounds.
class CompoundFile {
public:
    explicit CompoundFile(std::string bytes);

    // The content of the stream with this name (letter case ignored), when the file has it.
    std::optional<std::string> stream(std::string_view name) const;
    // Whether a directory entry gives its name a length past the 64 bytes an entry holds. freexl converts
    // such a name reading past its own buffer.
    bool has_overlong_name() const;

private:
    std::optional<std::string> chain(std::uint32_t start, bool mini, std::uint64_t size) const;
    std::string_view sector(std::uint32_t index) const;

    std::string bytes_;
    std::uint32_t sector_size_ = 512;
    std::uint32_t mini_sector_size_ = 64;
    std::uint32_t mini_cutoff_ = 4096;
    std::string fat_;
    std::string mini_fat_;
    std::string directory_;
    std::string mini_stream_;
    bool valid_ = false;
};

}  // namespace spreadsheet
