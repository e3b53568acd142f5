/*
 * Decides which encoding a text is in and turns it into UTF-8. detect_encoding tries the byte
 * order marks, then strict UTF-8, then a trial GB18030 conversion whose output is dropped;
 * decode_to_utf8 takes that answer and converts for real. Both rely on convert_strictly, which
 * joins two ICU converters and returns false at an undefined sequence, leaving the choice of error
 * to its caller. The text given to decode_to_utf8 starts bom_length bytes into the input.
 */
#include "text_files/text_encoding.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include "engine/text/unicode_text.h"
#include "spreadsheet/workbook_reader.h"

namespace spreadsheet {

namespace {

constexpr std::string_view kUtf8Bom("\xEF\xBB\xBF", 3);
constexpr std::string_view kUtf16LeBom("\xFF\xFE", 2);
constexpr std::string_view kUtf16BeBom("\xFE\xFF", 2);

// Closes the converter on every way out of convert_strictly, including an exception thrown by the
// sink.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter open_converter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (status == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
    if (U_FAILURE(status)) throw ReadError(ReadFault::no_converter, {name});
    return converter;
}

const char* converter_name(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::utf16le: return "UTF-16LE";
        case TextEncoding::utf16be: return "UTF-16BE";
        case TextEncoding::gb18030: return "gb18030";
        case TextEncoding::utf8: break;
    }
    return "UTF-8";
}

// Code page 936's euro sign, the one byte in which it differs from GB18030; every other byte sequence that
// GB18030 does not define stops the conversion.
void euro_or_stop(const void*, UConverterToUnicodeArgs* arguments, const char* units, int32_t length,
                  UConverterCallbackReason reason, UErrorCode* status) {
    // ICU calls this with the error already in status, so returning without touching it is what
    // stops the conversion. Calls for other reasons, such as a reset or a close, pass through
    // untouched.
    if ((reason == UCNV_ILLEGAL || reason == UCNV_UNASSIGNED) && length == 1 && units[0] == '\x80') {
        constexpr UChar kEuro = 0x20AC;
        *status = U_ZERO_ERROR;
        ucnv_cbToUWriteUChars(arguments, &kEuro, 1, 0, status);
    }
}

// Converts through ICU's UTF-16 pivot, stopping at the first byte sequence the source encoding does not
// define instead of putting a substitute in its place; false there.
bool convert_strictly(std::string_view text, TextEncoding encoding, const Utf8Sink& sink) {
    const Converter source = open_converter(converter_name(encoding));
    const Converter target = open_converter("UTF-8");
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(source.get(), encoding == TextEncoding::gb18030 ? euro_or_stop : UCNV_TO_U_CALLBACK_STOP,
                        nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) throw ReadError(ReadFault::converter_setup);

    char out[1 << 16];
    UChar pivot[1 << 14];
    // Both pointers live across the calls below: units already read from the source but not yet
    // written out wait between them.
    UChar* pivot_source = pivot;
    UChar* pivot_target = pivot;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    bool first = true;
    while (true) {
        char* written = out;
        status = U_ZERO_ERROR;
        // The whole text is present, so flush is true and a sequence cut off at the end counts as
        // an error. Reset is true on the first call only; later it would drop the converters'
        // state and the waiting pivot units.
        ucnv_convertEx(target.get(), source.get(), &written, out + sizeof out, &at, end, pivot, &pivot_source,
                       &pivot_target, pivot + std::size(pivot), first, true, &status);
        first = false;
        // What was converted before an error is handed on too, so the sink may have received the
        // start of a text for which the result is false.
        if (written != out) sink(std::string_view(out, static_cast<std::size_t>(written - out)));
        // A full out buffer is no failure: `at` and the pivot pointers mark where the next round
        // goes on.
        if (status == U_BUFFER_OVERFLOW_ERROR) continue;
        if (status == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
        return U_SUCCESS(status);
    }
}

bool is_valid(std::string_view text, TextEncoding encoding) {
    return convert_strictly(text, encoding, [](std::string_view) {});
}

}  // namespace

DetectedEncoding detect_encoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) return {TextEncoding::utf8, kUtf8Bom.size()};
    if (bytes.starts_with(kUtf16LeBom)) return {TextEncoding::utf16le, kUtf16LeBom.size()};
    if (bytes.starts_with(kUtf16BeBom)) return {TextEncoding::utf16be, kUtf16BeBom.size()};
    // Empty input passes this test and counts as UTF-8.
    if (is_strict_utf8(bytes)) return {TextEncoding::utf8, 0};
    if (is_valid(bytes, TextEncoding::gb18030)) return {TextEncoding::gb18030, 0};
    throw ReadError(ReadFault::unknown_encoding);
}

bool is_strict_utf8(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Rule files are mostly ASCII: eight such bytes are checked at once.
        if (bytes.size() - i >= 8) {
            std::uint64_t word = 0;
            // memcpy because position i need not be aligned for a 64-bit load. Byte order does not
            // matter, as the mask tests the same bit of each byte.
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & kHighBits) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t code_point = 0;
        const std::size_t length = engine::text::sequence_length_allowing_surrogates(bytes, i, code_point);
        // The helper lets surrogates through, so they are refused here: ED A0 80 gives U+D800 and
        // the answer is false. A length of 0 must return as well, or i would stop advancing.
        if (length == 0 || (code_point >= 0xD800 && code_point <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

void decode_to_utf8(std::string_view text, TextEncoding encoding, const Utf8Sink& sink) {
    if (encoding == TextEncoding::utf8) {
        sink(text);
        return;
    }
    // Text without a byte order mark was checked whole by detect_encoding; UTF-16 is checked here.
    if (!convert_strictly(text, encoding, sink)) {
        throw ReadError(ReadFault::bad_utf16);
    }
}

}  // namespace spreadsheet
