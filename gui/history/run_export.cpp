/*
 * Saves the items of one run as a workbook or CSV file that the user picks, and reports how it
 * went. Control runs straight down through picking, finding the format and writing, and leaves at
 * the first step that does not succeed. Each way out shows one message, except a cancelled picker,
 * which ends silently.
 */
#include "gui/history/run_export.h"

#include <filesystem>
#include <optional>

#include <QCoreApplication>
#include <QDir>

#include "gui/dialogs.h"
#include "gui/history/export_rows.h"
#include "gui/qt_text.h"
#include "gui/table_file_write.h"
#include "gui/translated_write_words.h"
#include "spreadsheet/writing/table_format.h"
#include "spreadsheet/writing/write_failure_text.h"

namespace {

// The path is put in after translate() has filled in %n, so a path that itself contains "%n" is
// left as it is. The column order told here has to agree with the rows that export_rows makes.
QString done_text(const QString& file, std::size_t rows, std::size_t replaced_rows) {
    // Counts are handed over as int, outside the call, where lupdate's parser would lose the message.
    const int count = static_cast<int>(rows);
    const int replaced = static_cast<int>(replaced_rows);
    //: %1: the file.
    QString text = QCoreApplication::translate(
                       "RunExport",
                       "已导出 %n 项：\n%1\n\nA 列为原名称，B 列为新名称，C 列为结果，D 列为原因。可在“Excel "
                       "批量重命名”中载入该文件，按 A、B 两列重做这次重命名。",
                       nullptr, count)
                       .arg(QDir::toNativeSeparators(file));
    // The second paragraph appears only if some row was changed in writing; its %n is the number
    // of those rows, not of all rows.
    if (replaced_rows > 0) {
        text += "\n\n" + QCoreApplication::translate(
                             "RunExport",
                             "其中 %n 行的名称含有不是 UTF-8 的字节，Excel 单元格无法原样保存，已用“�”代替："
                             "载入后这些行找不到原来的项目（导出为 CSV 可保留原样）。",
                             nullptr, replaced);
    }
    return text;
}

}  // namespace

void export_run_items(QWidget* parent, Dialogs& dialogs, const QString& title, const history::ItemTable& table,
                      const QString& start, const history::HistoryWords& words) {
    const std::optional<QString> picked = dialogs.pick_save_file(
        title, QCoreApplication::translate("RunExport", "Excel 工作簿 (*.xlsx);;CSV 文件 (*.csv)"), start);
    if (!picked) return;
    const std::filesystem::path file = path_from_qstring(*picked);
    // The format comes from the picked path, not from the filter chosen in the picker, so a name
    // without a known extension is turned down before anything is written.
    const std::optional<spreadsheet::TableFormat> format = spreadsheet::table_format_of(file);
    if (!format) {
        dialogs.warning(QCoreApplication::translate("RunExport", "警告"),
                        QCoreApplication::translate("RunExport", "请以 .xlsx 或 .csv 为扩展名保存：") +
                            QDir::toNativeSeparators(*picked));
        return;
    }
    const TableFileWritten written = write_table_file(parent, file, *format, history::export_rows(table, words));
    // A cancelled write also arrives as a failure, so it must be told apart before the general
    // case below, or the user's own cancelling would be reported as an error.
    if (written.failure && written.failure->error == std::errc::operation_canceled) {
        dialogs.information(QCoreApplication::translate("RunExport", "提示"),
                            QCoreApplication::translate("RunExport", "已取消导出，没有写入任何文件。"));
        return;
    }
    if (written.failure) {
        dialogs.error(QCoreApplication::translate("RunExport", "错误"),
                      qstring_from_utf8(spreadsheet::write_failure_text(*written.failure, translated_write_words())));
        return;
    }
    // The count is of the whole table handed in: with 10 items of which 2 had names replaced, the
    // message speaks of 10 exported and then of 2 rows.
    dialogs.information(QCoreApplication::translate("RunExport", "完成"),
                        done_text(*picked, table.size(), written.replaced_rows));
}
