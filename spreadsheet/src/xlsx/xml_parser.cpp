/*
 * Feeds a zip entry to expat chunk by chunk as it inflates, and turns expat's C callbacks into
 * calls on an XmlHandler. A ParseState on the parse loop's stack links the two sides: the
 * callbacks find the handler through it and leave there a caught exception and a count of
 * elements. After each chunk the loop rethrows that exception first, then charges the elements to
 * the archive's limit, and looks at expat's own status last.
 */
#include "xlsx/xml_parser.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include <expat.h>

#include "spreadsheet/workbook_reader.h"
#include "xlsx/zip_archive.h"

namespace spreadsheet {

namespace {

constexpr int kChunkBytes = 1 << 16;

// One pass over the name: this runs for every element of sheets with millions of cells.
std::string_view local_name(const char* name) {
    // `start` moves past each colon met, so `x:row` gives `row` and a name without a colon comes
    // back whole. The view points into the caller's string and copies nothing.
    const char* start = name;
    const char* at = name;
    for (; *at != '\0'; ++at) {
        if (*at == ':') start = at + 1;
    }
    return std::string_view(start, static_cast<std::size_t>(at - start));
}

// Holds references, so the handler and the entry's name must outlive the parse. `elements` covers
// the current chunk alone.
struct ParseState {
    XML_Parser parser;
    XmlHandler& handler;
    const std::string& part;
    std::exception_ptr failure;
    std::uint64_t elements = 0;
};

// Exceptions must not cross expat's C frames: park them, stop the parser, rethrow after it returns.
template <typename Action>
void guarded(void* data, Action action) {
    auto& state = *static_cast<ParseState*>(data);
    // expat may still deliver a few callbacks after it is stopped, such as the end of an empty
    // element; dropping them keeps the first exception and spares a handler that has already
    // failed.
    if (state.failure) return;
    try {
        action(state);
    } catch (...) {
        state.failure = std::current_exception();
        XML_StopParser(state.parser, XML_FALSE);
    }
}

void on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
    guarded(data, [&](ParseState& state) {
        // Counted before the handler runs, so elements it ignores count too.
        ++state.elements;
        state.handler.start_element(local_name(name), attributes);
    });
}

void on_end(void* data, const XML_Char* name) {
    guarded(data, [&](ParseState& state) { state.handler.end_element(local_name(name)); });
}

// expat may split one run of text over several calls, at a chunk border or an entity for instance,
// so a handler has to append the pieces.
void on_text(void* data, const XML_Char* text, int length) {
    guarded(data,
            [&](ParseState& state) { state.handler.text(std::string_view(text, static_cast<std::size_t>(length))); });
}

// Office parts never carry a document type; refusing one shuts out entity-expansion tricks entirely.
void on_doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    guarded(data, [](ParseState& state) -> void { throw ReadError(ReadFault::doctype, {state.part}); });
}

// Words of our own for the faults a damaged part usually shows; none for the rare rest, which expat's own
// words describe.
ReadFault fault_of(XML_Error code) {
    switch (code) {
        case XML_ERROR_SYNTAX: return ReadFault::xml_syntax;
        case XML_ERROR_NO_ELEMENTS: return ReadFault::xml_no_elements;
        case XML_ERROR_INVALID_TOKEN: return ReadFault::xml_invalid_token;
        case XML_ERROR_UNCLOSED_TOKEN:
        case XML_ERROR_PARTIAL_CHAR:
        case XML_ERROR_UNCLOSED_CDATA_SECTION: return ReadFault::xml_cut_short;
        case XML_ERROR_TAG_MISMATCH: return ReadFault::xml_tag_mismatch;
        case XML_ERROR_DUPLICATE_ATTRIBUTE: return ReadFault::xml_duplicate_attribute;
        case XML_ERROR_JUNK_AFTER_DOC_ELEMENT: return ReadFault::xml_junk_after_end;
        case XML_ERROR_UNDEFINED_ENTITY: return ReadFault::xml_undefined_entity;
        case XML_ERROR_UNKNOWN_ENCODING:
        case XML_ERROR_INCORRECT_ENCODING: return ReadFault::xml_encoding;
        default: return ReadFault::none;
    }
}

ReadFailure invalid_xml(const std::string& part, XML_Size line, XML_Error code) {
    ReadFailure failure{ReadFault::xml_invalid, {part, std::to_string(line)}, fault_of(code)};
    // A code without a fault of its own adds expat's text as a third value, after the part and the
    // line.
    if (failure.detail == ReadFault::none) failure.values.emplace_back(XML_ErrorString(code));
    return failure;
}

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::string_view attribute(const char** attributes, std::string_view name) {
    // Names sit at even positions with their values right after them, hence the step of two.
    for (const char** at = attributes; *at != nullptr; at += 2) {
        if (local_name(at[0]) == name) return at[1];
    }
    return {};
}

void parse_xml(ZipEntry& entry, XmlHandler& handler) {
    std::unique_ptr<XML_ParserStruct, ParserDeleter> owner(XML_ParserCreate(nullptr));
    if (!owner) throw std::bad_alloc();
    XML_Parser parser = owner.get();
    ParseState state{parser, handler, entry.name(), nullptr, 0};
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, on_start, on_end);
    XML_SetCharacterDataHandler(parser, on_text);
    XML_SetStartDoctypeDeclHandler(parser, on_doctype);
    for (;;) {
        // Inflating straight into expat's own buffer spares a copy of each chunk.
        void* buffer = XML_GetBuffer(parser, kChunkBytes);
        if (buffer == nullptr) throw std::bad_alloc();
        const std::size_t count = entry.read(static_cast<char*>(buffer), kChunkBytes);
        // The empty read still goes to expat, marked as final: that is how it notices a document
        // cut short, or an entry of zero bytes, which ends as xml_no_elements.
        const bool last = count == 0;
        const XML_Status status = XML_ParseBuffer(parser, static_cast<int>(count), last ? XML_TRUE : XML_FALSE);
        // Must come before the status check: a stopped parser also returns an error status, which
        // would hide the handler's exception behind a general XML fault.
        if (state.failure) std::rethrow_exception(state.failure);
        // The exchange resets the count, so no element is charged twice.
        entry.count_elements(std::exchange(state.elements, 0));
        if (status != XML_STATUS_OK) {
            if (XML_GetErrorCode(parser) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
            throw ReadError(invalid_xml(entry.name(), XML_GetCurrentLineNumber(parser), XML_GetErrorCode(parser)));
        }
        if (last) return;
    }
}

}  // namespace spreadsheet
