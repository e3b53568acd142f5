/*
 * Parses the workbook's styles part into the table that turns a cell's style index into a number
 * format. The handler works in one pass: number format codes are gathered by id, then the cell
 * formats that follow look their id up and add one index each. Two flags restrict this to the
 * right sections, since elements with the same names also occur elsewhere in the part. Later
 * lookups go through of_style, which accepts an index of any size.
 */
#include "xlsx/cell_styles.h"

#include <charconv>
#include <map>
#include <string>
#include <utility>

#include "spreadsheet/workbook_reader.h"
#include "xlsx/xlsx_limits.h"
#include "xlsx/xml_parser.h"
#include "xlsx/zip_archive.h"

namespace spreadsheet {

namespace {

// Reads leading digits only: "14" gives 14 and "14x" also gives 14. Text without a number leaves
// the initial 0, which is the id of General.
int number_of(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Declared formats come before the cell formats that use them, so each format resolves as it is read.
// Formats of differential styles (conditional formatting) live elsewhere and are ignored.
class StylesHandler : public XmlHandler {
public:
    explicit StylesHandler(CellFormats& out) : out_(out) {}

    void start_element(std::string_view name, const char** attributes) override {
        if (name == "numFmts") {
            in_formats_ = true;
        } else if (name == "cellXfs") {
            in_cell_formats_ = true;
        } else if (name == "numFmt" && in_formats_) {
            if (codes_.size() == kMaxCellFormats) too_many();
            // A repeated id replaces the earlier code, so the size limit counts distinct ids.
            codes_[number_of(attribute(attributes, "numFmtId"))] = std::string(attribute(attributes, "formatCode"));
        } else if (name == "xf" && in_cell_formats_) {
            if (out_.format_of_style.size() == kMaxCellFormats) too_many();
            out_.format_of_style.push_back(format_index(number_of(attribute(attributes, "numFmtId"))));
        }
    }

    void end_element(std::string_view name) override {
        if (name == "numFmts") in_formats_ = false;
        if (name == "cellXfs") in_cell_formats_ = false;
    }

private:
    [[noreturn]] static void too_many() {
        throw ReadError(ReadFault::too_many_formats, {std::to_string(kMaxCellFormats)});
    }

    // The map is offered the index that the next parsed format will get, and keeps it only if the
    // id is new. Ids 14, 0, 14 thus give indexes 0, 1, 0 with two formats stored.
    std::uint32_t format_index(int id) {
        const auto [found, added] = parsed_.try_emplace(id, static_cast<std::uint32_t>(out_.formats.size()));
        if (added) {
            const auto code = codes_.find(id);
            out_.formats.push_back(NumberFormat::of(id, code == codes_.end() ? std::string_view() : code->second));
        }
        return found->second;
    }

    CellFormats& out_;
    std::map<int, std::string> codes_;
    std::map<int, std::uint32_t> parsed_;
    bool in_formats_ = false;
    bool in_cell_formats_ = false;
};

}  // namespace

const NumberFormat& CellFormats::of_style(std::size_t style) const {
    return style < format_of_style.size() ? formats[format_of_style[style]] : general_;
}

CellFormats read_cell_formats(const ZipArchive& archive, const std::string& part) {
    CellFormats formats;
    ZipEntry entry = archive.open(part, kSmallPartLimitBytes);
    StylesHandler handler(formats);
    parse_xml(entry, handler);
    return formats;
}

}  // namespace spreadsheet
