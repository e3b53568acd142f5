#pragma once

// The bytes of a copy record, in the framing of a journal (journal_format.h): a magic number, then
// records of a type byte, a 32-bit length, the payload and a CRC-32 over all three. Names are stored as
// bytes, exactly. Private to the engine.
//
//   'H' header:  start time (ns since 1970), flags (1: single source, 2: cancelled), source folder, output
//                folder, copies made, pairs failed
//   'C' entries: the next pairs of the pass, each: made, source name, copy name, and the copy's stamp
//                (device, file number, size, modified time, entries) or the failure's words
//   'U' undone:  the copies were taken away

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/copies/copy_record.h"

namespace engine::copy_format {

inline constexpr std::string_view magic = "QRVCOPY1";
inline constexpr std::size_t entries_per_record = 4096;
// How many bytes of a file's beginning and end a summary needs at most.
inline constexpr std::size_t summary_head_bytes = 64 * 1024;
inline constexpr std::size_t summary_tail_bytes = 9;

std::string header_record(const CopyPass& pass);
std::string entries_record(const CopyEntry* first, std::size_t count);
std::string undone_record();

struct Summary {
    CopyPass pass;
    bool undone = false;
};
// Nothing when the beginning is no whole copy record's header.
std::optional<Summary> summarize(std::string_view head, std::string_view tail);
// The pass and its pairs; nothing when any record is damaged or the pairs fall short of the header's count.
std::optional<CopyRecord> parse(std::string_view file_bytes);

}  // namespace engine::copy_format
