/*
 * Reads a delimited text file into a Sheet in one pass over its bytes held in memory. The bytes
 * are loaded up to a size limit, their encoding is detected, and the decoder hands pieces of UTF-8
 * to DelimitedRecords, which fills the SheetBuilder. The two public functions differ only in the
 * separators they pass.
 */
#include "text_files/delimited_reader.h"

#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "sheet_builder.h"
#include "text_files/delimited_records.h"
#include "text_files/text_encoding.h"
#include "text_limits.h"

namespace spreadsheet {

namespace {

[[noreturn]] void throw_too_large() {
    throw ReadError(ReadFault::text_file_too_large, {std::to_string(kMaxTextFileBytes / (1024 * 1024))});
}

// The whole file, refused past kMaxTextFileBytes however its size was given when it was opened.
std::string read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReadError(ReadFault::cannot_open);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxTextFileBytes) throw_too_large();
    std::string bytes;
    // The size only saves reallocations; the loop below counts the bytes it really gets.
    if (!error) bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    // The last read usually falls short and fails, yet gcount() still tells of bytes to keep; the
    // next one gets none and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        if (bytes.size() + got > kMaxTextFileBytes) throw_too_large();
        bytes.append(buffer, got);
    }
    if (in.bad()) throw ReadError(ReadFault::read_failed);
    return bytes;
}

Sheet read_delimited(const std::filesystem::path& path, Separators separators) {
    const std::string bytes = read_whole(path);
    const DetectedEncoding detected = detect_encoding(bytes);
    SheetBuilder builder;
    DelimitedRecords records(separators, builder);
    decode_to_utf8(std::string_view(bytes).substr(detected.bom_length), detected.encoding,
                   [&](std::string_view utf8) { records.feed(utf8); });
    // Must come before builder.finish(): it closes a last record without a line break and reports
    // an unclosed quote.
    records.finish();
    return builder.finish();
}

}  // namespace

Sheet read_csv(const std::filesystem::path& path) { return read_delimited(path, Separators::comma_or_semicolon); }

Sheet read_tab_separated(const std::filesystem::path& path) { return read_delimited(path, Separators::tab); }

}  // namespace spreadsheet
