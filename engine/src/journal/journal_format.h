#pragma once

// The bytes of a journal file. A journal is a magic number followed by records, each a type byte, a
// 32-bit length, the payload and a CRC-32 over all three, so that a record cut short by a crash or damaged
// on disk is recognised and never read as part of a plan. Names are stored as bytes, exactly.
//
//   'H' header:     start time (ns since 1970), kind of run, folder (absolute), the folder's own file
//                   identity (device and number), the file name of the journal this run takes back (empty
//                   unless it is a restore or an undo), the item count
//   'I' items:      the next items of the plan, each its old name, the 16 bytes of its temporary name's
//                   identifier, how many bytes of the old name's extension the temporary name carries, its
//                   final name (empty when only known once the final pass begins) and its file number
//   'F' final pass: the items that do not enter it, then the final names that differ from the plan
//   'R' returned:   an item and the name it went back to instead of reaching its final name
//   'E' failures:   every pair that failed: its reason, where it rests, the system's error, its old name,
//                   the name it was to receive and the name it rests under when that is neither
//   'D' done:       the counts of items renamed and failed; written only once no item is left under a
//                   temporary name
//   'U' undone:     the run was taken back (an undo, or a restore after a crash)
//
// Journals of the first format ("QRVJRNL1": one 'P' record with the whole plan, a folder as given and no
// identity) are still read, so that a run interrupted before an update can be restored after it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fs/file_identity.h"
#include "engine/fs/stored_error.h"
#include "engine/names/temporary_names.h"
#include "engine/rename/run_kind.h"
#include "rename/temporary_ids.h"

namespace engine::journal {

struct Header {
    std::int64_t started_ns = 0;
    RunKind kind = RunKind::rename;
    std::string folder;
    // Unknown (all zero) in journals of the first format.
    fs::FileIdentity folder_identity;
    std::string takes_back;
    std::uint32_t items = 0;
};

struct PlannedItem {
    std::string old_name;
    std::string temp_name;
    std::string final_name;
    std::uint64_t inode = 0;
};

// One failed pair as the journal keeps it, in the terms of item_record.h.
struct Failure {
    std::uint8_t reason = 0;
    std::uint8_t rest = 0;
    fs::StoredError error;
    std::string old_name;
    std::string new_name;
    std::string rest_name;
};

struct Counts {
    std::uint32_t renamed = 0;
    std::uint32_t failed = 0;
};

// Everything a journal file says, as far as its records are whole.
struct Content {
    Header header;
    std::vector<PlannedItem> items;
    bool final_pass_begun = false;
    std::vector<bool> enters_final_pass;
    // The last name each returned item went back to.
    std::map<std::uint32_t, std::string> returned;
    std::vector<Failure> failures;
    std::optional<Counts> done;
    bool undone = false;
};

// Appends one record to `out` in place: the payload is written straight behind the header, whose length
// and checksum are filled in by finish().
class RecordWriter {
public:
    RecordWriter(std::string& out, char type);
    RecordWriter& u8(std::uint8_t v);
    RecordWriter& u32(std::uint32_t v);
    RecordWriter& u64(std::uint64_t v);
    RecordWriter& raw(std::string_view s);
    RecordWriter& bytes(std::string_view s);
    void finish();

private:
    std::string& out_;
    std::size_t start_;
};

inline constexpr std::string_view magic = "QRVJRNL2";
inline constexpr std::string_view first_magic = "QRVJRNL1";
// Items per 'I' record, so that neither writing nor reading a plan of a million items holds it in one piece.
inline constexpr std::uint32_t items_per_record = 4096;

// The record that opens a journal.
std::string header_record(const Header& header);
// An 'I' record for the items [first, first + count) that `item_at` gives.
struct ItemView {
    std::string_view old_name;
    TempId temp_id;
    std::uint16_t temp_suffix_length = 0;
    std::string_view final_name;
    std::uint64_t inode = 0;
};
void append_items_record(std::string& out, std::size_t count, const std::function<ItemView(std::size_t)>& item_at);
std::string final_pass_record(const std::vector<std::uint32_t>& staying,
                              const std::vector<std::pair<std::uint32_t, std::string_view>>& finals);
std::string returned_record(std::uint32_t index, std::string_view name);
std::string failures_record(const std::vector<Failure>& failures);
std::string done_record(Counts counts);
std::string undone_record();

// The journal's content, or nothing when it holds no whole plan (not a journal, or damaged).
std::optional<Content> parse(std::string_view file_bytes);

// What a journal says about itself without its items: the header, read from the file's beginning, and
// whether it ended (done, undone), read from its last records. Nothing when the beginning is no journal's.
struct Summary {
    Header header;
    std::optional<Counts> done;
    bool undone = false;
};
// `head` is the file's first bytes (at least the whole header record), `tail` its last bytes.
std::optional<Summary> summarize(std::string_view head, std::string_view tail);
// How many bytes of a file's beginning and end summarize() needs at most.
inline constexpr std::size_t summary_head_bytes = 64 * 1024;
inline constexpr std::size_t summary_tail_bytes = 64;

}  // namespace engine::journal
