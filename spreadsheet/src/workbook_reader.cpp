#include "spreadsheet/workbook_reader.h"

#include "file_kind.h"
#include "text_files/delimited_reader.h"
#include "xls/xls_reader.h"
#include "xlsx/xlsx_reader.h"

namespace spreadsheet {

Sheet read_first_sheet(const std::filesystem::path& path) {
    switch (detect_file_kind(path)) {
        case FileKind::zip: return read_xlsx(path);
        case FileKind::ole: return read_xls(path);
        case FileKind::comma_separated: return read_csv(path);
        case FileKind::tab_separated: return read_tab_separated(path);
    }
    throw ReadError("无法识别的文件类型");
}

}  // namespace spreadsheet
