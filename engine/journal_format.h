#pragma once

// The bytes of a journal file. A journal is a magic number followed by records, each a type byte, a
// 32-bit length, the payload and a CRC-32 over all three, so that a record cut short by a crash or damaged
// on disk is recognised and never read as part of a plan. Names are stored as bytes, exactly.
//
//   'P' plan:       start time (ns since 1970), folder, item count, then per item its old, temporary and
//                   final name and the file system's number of its entry (0: unknown)
//   'F' final pass: the items that do not enter it, then the final names that differ from the plan
//   'R' returned:   an item and the name it went back to instead of reaching its final name
//   'D' done:       the number of items renamed
//   'U' undone:     the run was taken back (an undo, or a restore after a crash)

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::journal {

struct PlannedItem {
    std::string old_name;
    std::string temp_name;
    std::string final_name;
    std::uint64_t inode = 0;
};

// Everything a journal file says, as far as its records are whole.
struct Content {
    std::int64_t started_ns = 0;
    std::string folder;
    std::vector<PlannedItem> items;
    bool final_pass_begun = false;
    std::vector<bool> enters_final_pass;
    // The last name each returned item went back to.
    std::map<std::uint32_t, std::string> returned;
    std::optional<std::uint32_t> renamed;  // set once the run finished
    bool undone = false;
};

// Appends one record to `out` in place: the payload is written straight behind the header, whose length
// and checksum are filled in by finish(), so a plan of 10 MB is never copied.
class RecordWriter {
public:
    RecordWriter(std::string& out, char type);
    RecordWriter& u32(std::uint32_t v);
    RecordWriter& u64(std::uint64_t v);
    RecordWriter& bytes(std::string_view s);
    void finish();

private:
    std::string& out_;
    std::size_t start_;
};

inline constexpr std::string_view magic = "QRVJRNL1";

// The journal's content, or nothing when it holds no whole plan (not a journal, or damaged).
std::optional<Content> parse(std::string_view file_bytes);

}  // namespace engine::journal
