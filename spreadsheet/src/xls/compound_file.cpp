/*
 * Takes apart a compound file held in memory and hands out its streams by name. The constructor
 * works in a fixed order, each step needing the one before: the FAT's sector list, the FAT, the
 * directory, and last the mini stream that the root entry points to. After that, stream finds a
 * directory entry and chain gathers its blocks through the FAT or the mini FAT. A file whose
 * header, FAT or directory cannot be read leaves valid_ false, and stream then returns nullopt.
 */
#include "xls/compound_file.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace spreadsheet {

namespace {

// Larger values are marks, such as the end of a chain, and not sector numbers.
constexpr std::uint32_t kLastRegularSector = 0xFFFFFFFA;
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kDirectoryEntrySize = 128;
constexpr std::size_t kHeaderDifatEntries = 109;
constexpr std::uint8_t kStreamEntry = 2;
constexpr std::uint16_t kMaxNameBytes = 64;

// Past the end of `bytes`, the value that marks no sector or no stream, so that a short file ends a chain.
std::uint32_t u32_or_none(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0xFFFFFFFF;
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

std::uint16_t u16_or_none(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0xFFFF;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

// Directory names are UTF-16; the streams asked for have ASCII names.
bool same_name(std::string_view entry, std::string_view name) {
    const std::size_t length = u16_or_none(entry, 0x40);
    // The stored length is in bytes and counts the closing zero: for the 8 letters of "Workbook"
    // it is (8 + 1) * 2 = 18.
    if (length != (name.size() + 1) * 2) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::uint16_t unit = u16_or_none(entry, i * 2);
        // ASCII letters match in either case, on both sides of the comparison.
        const auto lower = [](unsigned c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(unit) != lower(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

}  // namespace

CompoundFile::CompoundFile(std::string bytes) : bytes_(std::move(bytes)) {
    if (bytes_.size() < kHeaderSize) return;
    const std::uint16_t shift = u16_or_none(bytes_, 0x1E);
    const std::uint16_t mini_shift = u16_or_none(bytes_, 0x20);
    // Allows sectors of 512 or 4096 bytes and mini sectors of 64, which also keeps the shifts
    // below in range.
    if ((shift != 9 && shift != 12) || mini_shift != 6) return;
    sector_size_ = 1u << shift;
    mini_sector_size_ = 1u << mini_shift;
    mini_cutoff_ = u32_or_none(bytes_, 0x38);

    // The FAT's own sectors are listed by the header and then by a chain of DIFAT sectors.
    const std::uint32_t fat_sectors = u32_or_none(bytes_, 0x2C);
    const std::size_t sector_count = bytes_.size() / sector_size_;
    // The count comes from the file; holding it to the number of sectors present bounds the loops
    // that follow.
    if (fat_sectors > sector_count) return;
    std::string fat_index;
    // fat_index keeps the raw four-byte numbers, hence the division by 4 to count them.
    for (std::size_t i = 0; i < kHeaderDifatEntries && fat_index.size() / 4 < fat_sectors; ++i) {
        fat_index.append(bytes_, 0x4C + i * 4, 4);
    }
    std::uint32_t difat = u32_or_none(bytes_, 0x44);
    for (std::size_t hops = 0; fat_index.size() / 4 < fat_sectors && difat <= kLastRegularSector; ++hops) {
        const std::string_view block = sector(difat);
        // The hop count ends a DIFAT chain that runs in a circle.
        if (block.empty() || hops > sector_count) return;
        // The last four bytes of a DIFAT sector are the number of the next one, so a 512-byte
        // sector lists 127 FAT sectors.
        fat_index.append(block.substr(0, sector_size_ - 4));
        difat = u32_or_none(block, sector_size_ - 4);
    }
    for (std::uint32_t i = 0; i < fat_sectors; ++i) {
        // If the list came out short, this reads as no sector, the block is empty and the file
        // stays invalid.
        const std::string_view block = sector(u32_or_none(fat_index, i * 4));
        if (block.empty()) return;
        fat_.append(block);
    }
    valid_ = true;
    auto directory = chain(u32_or_none(bytes_, 0x30), false, UINT64_MAX);
    auto mini_fat = chain(u32_or_none(bytes_, 0x3C), false, UINT64_MAX);
    if (!directory || directory->size() < kDirectoryEntrySize) {
        valid_ = false;
        return;
    }
    directory_ = std::move(*directory);
    // A missing mini FAT is tolerated: streams kept in regular sectors can still be read.
    if (mini_fat) mini_fat_ = std::move(*mini_fat);
    // The first directory entry is the root, whose start and size locate the mini stream, itself
    // stored in regular sectors.
    const std::string_view root(directory_.data(), kDirectoryEntrySize);
    if (auto mini_stream = chain(u32_or_none(root, 0x74), false, u32_or_none(root, 0x78))) mini_stream_ = std::move(*mini_stream);
}

std::string_view CompoundFile::sector(std::uint32_t index) const {
    // The header takes the place of one sector, so with 512-byte sectors number 0 starts at 512
    // and number 2 at 1536. The sum is done in 64 bits so that a large index cannot wrap round.
    const std::uint64_t offset = (static_cast<std::uint64_t>(index) + 1) * sector_size_;
    if (index > kLastRegularSector || offset + sector_size_ > bytes_.size()) return {};
    return std::string_view(bytes_).substr(offset, sector_size_);
}

// Each table entry holds the number of the block after it: from 5, with entry 5 holding 6 and
// entry 6 an end mark, blocks 5 and 6 are joined. A size of UINT64_MAX means the length is unknown
// and the chain is followed to its end mark.
std::optional<std::string> CompoundFile::chain(std::uint32_t start, bool mini, std::uint64_t size) const {
    std::string out;
    const std::string& table = mini ? mini_fat_ : fat_;
    const std::size_t block_size = mini ? mini_sector_size_ : sector_size_;
    const std::size_t limit = table.size() / 4;
    // A chain that comes back to a sector would loop for ever, or, counted in hops, copy the file many
    // times over before the count ran out.
    std::vector<bool> visited(limit);
    for (std::uint32_t at = start; at <= kLastRegularSector && out.size() < size; at = u32_or_none(table, at * 4)) {
        if (at >= limit || visited[at]) return std::nullopt;
        visited[at] = true;
        if (mini) {
            const std::size_t offset = static_cast<std::size_t>(at) * block_size;
            if (offset + block_size > mini_stream_.size()) return std::nullopt;
            out.append(mini_stream_, offset, block_size);
        } else {
            const std::string_view block = sector(at);
            if (block.empty()) return std::nullopt;
            out.append(block);
        }
    }
    if (size != UINT64_MAX) {
        // Blocks are whole, so a 700-byte stream in 512-byte sectors gathers 1024 bytes and is cut
        // to 700. A chain that ends before the stated size fails.
        if (out.size() < size) return std::nullopt;
        out.resize(static_cast<std::size_t>(size));
    }
    return out;
}

bool CompoundFile::has_overlong_name() const {
    for (std::size_t at = 0; at + kDirectoryEntrySize <= directory_.size(); at += kDirectoryEntrySize) {
        // The name field is 64 bytes long, so a greater stated length would reach beyond it.
        if (u16_or_none(directory_, at + 0x40) > kMaxNameBytes) return true;
    }
    return false;
}

std::optional<std::string> CompoundFile::stream(std::string_view name) const {
    if (!valid_) return std::nullopt;
    for (std::size_t at = 0; at + kDirectoryEntrySize <= directory_.size(); at += kDirectoryEntrySize) {
        const std::string_view entry(directory_.data() + at, kDirectoryEntrySize);
        if (static_cast<std::uint8_t>(entry[0x42]) != kStreamEntry || !same_name(entry, name)) continue;
        const std::uint64_t size = u32_or_none(entry, 0x78);
        // Streams below the cutoff lie in the mini stream: with a cutoff of 4096, one of 4095
        // bytes goes through the mini FAT and one of 4096 through the FAT.
        return chain(u32_or_none(entry, 0x74), size < mini_cutoff_, size);
    }
    return std::nullopt;
}

}  // namespace spreadsheet
