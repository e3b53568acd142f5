#include "pages/workbook/translated_workbook_words.h"

#include <QCoreApplication>

#include "gui/qt_text.h"
#include "gui/translated_outcome_words.h"

namespace {

std::string workbook_word(const char* source) {
    return utf8_from_qstring(QCoreApplication::translate("WorkbookWords", source));
}

}  // namespace

workbook::WorkbookWords translated_workbook_words() {
    workbook::WorkbookWords words;
    words.outcome = translated_outcome_words();
    //: The status of a rule before a run: its entry will get its new name.
    words.pending = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "等待中"));
    words.success = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "成功"));
    words.failed = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "失败"));
    words.not_found = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "未找到"));
    //: The status of a rule that the run would refuse; %1: why.
    words.will_fail = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "将失败：%1"));
    //: After a match that the rule named without its extension.
    words.match_by_base = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "（同名不同扩展名）"));
    //: After a match that the rule named by its beginning.
    words.match_by_prefix = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "（按前缀匹配）"));
    //: %1: the name in the rule that names no entry.
    words.not_found_line = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "未找到：%1"));
    //: %1: the old name; %2: the new name.
    words.unknown_error_line = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "%1 -> %2：未知错误"));
    //: %1: how many entries were renamed; %2: how many failed.
    words.run_summary = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "重命名完成！\n成功：%1 个\n失败：%2 个"));
    //: %1: how many names were written; %2: the file.
    words.export_done = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "已导出 %1 个名称到：%2"));
    //: %1: how many names held bytes that are not UTF-8, written with U+FFFD in their place.
    words.export_unmatched = workbook_word(QT_TRANSLATE_NOOP(
        "WorkbookWords",
        "其中 %1 个名称含有不是 UTF-8 的字节，Excel 单元格无法原样保存，已用“�”代替：导入后这些行找不到原来的项目"
        "（导出为 CSV 可保留原样）。"));
    words.no_files_to_export = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "目标文件夹中没有可导出的文件。"));
    words.no_folders_to_export = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "目标文件夹中没有可导出的文件夹。"));
    words.no_items_to_export = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "目标文件夹中没有可导出的项目。"));
    //: The file the save picker proposes for the export of a folder without a parent, such as a drive's root.
    words.root_export_file = workbook_word(QT_TRANSLATE_NOOP("WorkbookWords", "名称.xlsx"));
    return words;
}
