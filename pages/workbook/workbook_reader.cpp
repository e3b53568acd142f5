/*
 * Picks the reader by the kind detect_file_kind reports; errors thrown by detection or by the
 * reader pass through to the caller.
 */
#include "pages/workbook/workbook_reader.h"

#include "pages/workbook/file_kind.h"
#include "pages/workbook/xls_reader.h"
#include "pages/workbook/xlsx_reader.h"

namespace workbook {

Sheet read_first_sheet(const std::filesystem::path& path) {
    switch (detect_file_kind(path)) {
        case FileKind::zip: return read_xlsx(path);
        case FileKind::ole: return read_xls(path);
    }
    throw ReadError("无法识别的文件类型");
}

}  // namespace workbook
