#include "pages/workbook/translated_workbook_words.h"

#include <QCoreApplication>

#include "gui/qt_text.h"
#include "gui/translated_outcome_words.h"

namespace {

std::string translated(const char* source) {
    return utf8_from_qstring(QCoreApplication::translate("WorkbookWords", source));
}

}  // namespace

workbook::WorkbookWords translated_workbook_words() {
    workbook::WorkbookWords words;
    words.outcome = translated_outcome_words();
    //: The status of a rule before a run: its entry will get its new name.
    words.pending = translated(QT_TRANSLATE_NOOP("WorkbookWords", "等待中"));
    words.success = translated(QT_TRANSLATE_NOOP("WorkbookWords", "成功"));
    words.failed = translated(QT_TRANSLATE_NOOP("WorkbookWords", "失败"));
    words.not_found = translated(QT_TRANSLATE_NOOP("WorkbookWords", "未找到"));
    //: The status of a rule that the run would refuse; %1: why.
    words.will_fail = translated(QT_TRANSLATE_NOOP("WorkbookWords", "将失败：%1"));
    //: After a match that the rule named without its extension.
    words.match_by_base = translated(QT_TRANSLATE_NOOP("WorkbookWords", "（同名不同扩展名）"));
    //: After a match that the rule named by its beginning.
    words.match_by_prefix = translated(QT_TRANSLATE_NOOP("WorkbookWords", "（按前缀匹配）"));
    //: %1: the name in the rule that names no entry.
    words.not_found_line = translated(QT_TRANSLATE_NOOP("WorkbookWords", "未找到：%1"));
    //: %1: the old name; %2: the new name.
    words.unknown_error_line = translated(QT_TRANSLATE_NOOP("WorkbookWords", "%1 -> %2：未知错误"));
    //: %1: how many entries were renamed; %2: how many failed.
    words.run_summary = translated(QT_TRANSLATE_NOOP("WorkbookWords", "重命名完成！\n成功：%1 个\n失败：%2 个"));
    return words;
}
