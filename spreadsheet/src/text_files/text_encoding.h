#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// The character encodings rule files come in, told apart and turned into UTF-8.
namespace spreadsheet {

// UTF-8 (what "CSV UTF-8" and most tools write), UTF-16 with a byte order mark (Excel's "Unicode text")
// and GB18030, a superset of GBK and GB2312, the Chinese text Excel and WPS write by default. What Chinese
// Excel writes is really Windows' code page 936: GBK, and a euro sign as the single byte 0x80, which
// GB18030 does not define; that byte is read as the euro sign too.
enum class TextEncoding { utf8, utf16le, utf16be, gb18030 };

struct DetectedEncoding {
    TextEncoding encoding;
    // Bytes of the byte order mark that introduces the text; 0 without one.
    std::size_t bom_length = 0;
};

// A byte order mark decides; without one, text that is valid UTF-8 throughout is UTF-8, else text that is
// valid GB18030 throughout is GB18030. Valid UTF-8 of any length is hardly ever also meaningful GB18030,
// while GB18030 text with Chinese in it is almost never valid UTF-8. Text that is neither is a ReadError.
DetectedEncoding detect_encoding(std::string_view bytes);

// UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool is_strict_utf8(std::string_view bytes);

using Utf8Sink = std::function<void(std::string_view utf8)>;

// Hands `text` (its byte order mark left out) to `sink` as UTF-8, in pieces, in the encoding detect_encoding
// found. UTF-8 passes unchanged, so a name that a UTF-8 file holds as invalid bytes keeps them; the other
// encodings are converted strictly, and UTF-16 that is not valid (which only the conversion finds) is a
// ReadError.
void decode_to_utf8(std::string_view text, TextEncoding encoding, const Utf8Sink& sink);

}  // namespace spreadsheet
