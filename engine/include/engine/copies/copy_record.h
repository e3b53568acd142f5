#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/copies/copy_stamp.h"

// The record a copy pass of the Name-list page leaves in the journal folder: which copies it made from
// which items, and how each looked once made, so that a list of past runs shows the pass and can take its
// copies away again. A pass moves nothing, so it keeps no journal of its own; the record is written whole,
// once the pass is over.
namespace engine {

inline constexpr std::string_view copy_record_extension = ".copies";

// The pass as a whole.
struct CopyPass {
    std::chrono::system_clock::time_point started;
    // The first file copied once under every new name, rather than each item under its own.
    bool single_source = false;
    bool cancelled = false;
    std::string source_folder;
    std::string output_folder;
    std::size_t copied = 0;
    std::size_t failed = 0;
};

// One pair of the pass: a copy made, or a pair that failed and why, in the words the pass reported it.
struct CopyEntry {
    std::string source_name;
    std::string copy_name;
    bool made = false;
    CopyStamp stamp;
    std::string failure;
};

struct CopyRecord {
    std::filesystem::path file;
    CopyPass pass;
    // In pass order.
    std::vector<CopyEntry> entries;
    // Its copies were taken away again.
    bool undone = false;
};

// What a record says of its pass, read from its beginning and its end only.
struct CopyRecordSummary {
    std::filesystem::path file;
    CopyPass pass;
    bool undone = false;
    // Not a whole record: never acted on.
    bool damaged = false;
};

// Writes a new record of `pass` into `journal_dir` (made if missing), whole or not at all, after dropping
// the oldest records beyond the number and size the journals keep. Gives the file written.
std::filesystem::path write_copy_record(const std::filesystem::path& journal_dir, const CopyPass& pass,
                                        const std::vector<CopyEntry>& entries, std::error_code& error);

// The records in `journal_dir`, newest first.
std::vector<CopyRecordSummary> list_copy_records(const std::filesystem::path& journal_dir);
CopyRecordSummary describe_copy_record(const std::filesystem::path& file);
// The whole record; nothing when it is damaged.
std::optional<CopyRecord> read_copy_record(const std::filesystem::path& file);

// Says in the record that its copies were taken away.
std::error_code mark_copies_undone(const std::filesystem::path& file);

}  // namespace engine
