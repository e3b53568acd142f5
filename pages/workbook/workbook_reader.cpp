#include "pages/workbook/workbook_reader.h"

namespace workbook {

Sheet read_first_sheet(const std::filesystem::path& path) {
    throw ReadError("不支持的文件：" + path.filename().string());
}

}  // namespace workbook
