/*
 * Parses the shared strings part into one text buffer with end offsets. Each item gathers the text
 * of its runs in a scratch string, and the closing tag decodes it and appends it to the table.
 * Items without text are appended too, because cells refer to strings by position.
 */
#include "xlsx/shared_strings.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "cell_text.h"
#include "text_limits.h"
#include "xlsx/xlsx_limits.h"
#include "xlsx/xml_parser.h"
#include "xlsx/zip_archive.h"

namespace spreadsheet {

namespace {

// A declared count is only a hint: reserving for a forged one must not exhaust memory.
constexpr std::size_t kMaxReserved = 1 << 20;

class SharedStringsHandler : public XmlHandler {
public:
    explicit SharedStringsHandler(SharedStrings& out) : out_(out) {}

    void start_element(std::string_view name, const char** attributes) override {
        if (name == "si") {
            in_item_ = true;
            current_.clear();
        } else if (name == "t") {
            // Text counts only inside an item and outside phonetic guides, which also keep their
            // text in t elements.
            capturing_ = in_item_ && phonetic_depth_ == 0;
        } else if (name == "rPh") {
            ++phonetic_depth_;
        } else if (name == "sst") {
            std::size_t declared = 0;
            const std::string_view count = attribute(attributes, "uniqueCount");
            std::from_chars(count.data(), count.data() + count.size(), declared);
            // The extra one is for the leading 0 in ends, so 3 strings need 4 offsets. A count
            // that can't be read leaves declared at 0.
            out_.ends.reserve(std::min(declared, kMaxReserved) + 1);
        }
    }

    void end_element(std::string_view name) override {
        if (name == "t") {
            capturing_ = false;
        } else if (name == "rPh") {
            --phonetic_depth_;
        } else if (name == "si") {
            // Escapes are decoded after joining, so one that arrives in two pieces is seen whole.
            out_.add(decode_escapes(current_));
            in_item_ = false;
        }
    }

    // Appends, because the text of one element may arrive over several calls. Checking the size
    // after each piece stops a huge item before its closing tag.
    void text(std::string_view text) override {
        if (!capturing_) return;
        current_.append(text);
        if (current_.size() > kMaxCellTextBytes) throw_text_too_long();
    }

private:
    SharedStrings& out_;
    std::string current_;
    bool in_item_ = false;
    bool capturing_ = false;
    int phonetic_depth_ = 0;
};

}  // namespace

void SharedStrings::add(std::string_view text) { append_text(texts, ends, text); }

SharedStrings read_shared_strings(const ZipArchive& archive, const std::string& part) {
    SharedStrings strings;
    ZipEntry entry = archive.open(part, kPartLimitBytes);
    SharedStringsHandler handler(strings);
    parse_xml(entry, handler);
    return strings;
}

}  // namespace spreadsheet
