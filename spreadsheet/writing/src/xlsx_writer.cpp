#include "spreadsheet/writing/xlsx_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "scratch_file.h"
#include "sheet_xml.h"
#include "workbook_parts.h"
#include "xlsx_error.h"
#include "zip_package.h"

namespace spreadsheet {

namespace {

class XlsxErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "xlsx"; }
    std::string message(int value) const override {
        switch (static_cast<XlsxError>(value)) {
            case XlsxError::sheet_too_large:
                return "超出 Excel 工作表的范围（最多 " + std::to_string(kMaxSheetRows) + " 行、" +
                       std::to_string(kMaxSheetColumns) + " 列）";
            case XlsxError::text_too_long: return "单元格中的文字超过 32767 个字符";
            case XlsxError::package_failed: return "生成 xlsx 文件时出错";
        }
        return "生成 xlsx 文件时出错（错误码 " + std::to_string(value) + "）";
    }
};

bool fits_a_sheet(const TextTable& table) {
    return table.size() <= kMaxSheetRows &&
           std::all_of(table.begin(), table.end(), [](const TextRow& row) { return row.size() <= kMaxSheetColumns; });
}

std::error_code write_package(ScratchFile& file, const TextTable& table, const WriteProgress& progress,
                              XlsxWriteOutcome& outcome) {
    SheetXml sheet;
    if (const std::error_code built = build_sheet_xml(table, progress, sheet)) return built;
    outcome.replaced_texts = sheet.replaced_texts;
    outcome.replaced_rows = sheet.replaced_rows;
    std::string archive;
    if (const std::error_code zipped = zip_package(workbook_parts(sheet), archive)) return zipped;
    if (const std::error_code written = file.write(archive)) return written;
    if (progress.keep_going && !progress.keep_going(table.size())) {
        return std::make_error_code(std::errc::operation_canceled);
    }
    return {};
}

}  // namespace

const std::error_category& xlsx_error_category() {
    // Error codes compare their categories by address, so there is exactly one; it holds no state.
    static const XlsxErrorCategory category;
    return category;
}

XlsxWriteOutcome write_xlsx(const std::filesystem::path& path, const TextTable& table, ExistingFile existing,
                            const WriteProgress& progress) {
    XlsxWriteOutcome outcome;
    if (!fits_a_sheet(table)) {
        outcome.failure = WriteFailure{path, make_error_code(XlsxError::sheet_too_large)};
        return outcome;
    }
    ScratchFile file(path, existing);
    std::error_code error = file.error();
    if (!error) error = write_package(file, table, progress, outcome);
    if (!error) {
        if (progress.placing) progress.placing();
        error = file.place();
    }
    if (error) outcome.failure = WriteFailure{path, error};
    return outcome;
}

}  // namespace spreadsheet
