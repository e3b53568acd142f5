/*
 * Fills a set of phrases for failed writes by looking them up in Qt's translations and converting
 * them to UTF-8. The lookup happens on every call, so a set made before the translator changes
 * keeps its old language. Numbered placeholders stay in the text, to be filled in later with the
 * details of a failure.
 */
#include "gui/translated_write_words.h"

#include <QCoreApplication>

#include "gui/qt_text.h"

namespace {

// Qt finds a translation by context and source text together, so the context here must equal the
// one in the QT_TRANSLATE_NOOP marks below. Those marks return the literal unchanged and exist for
// lupdate, which cannot see the texts through this parameter.
std::string write_word(const char* source) {
    return utf8_from_qstring(QCoreApplication::translate("WriteWords", source));
}

}  // namespace

spreadsheet::WriteWords translated_write_words() {
    spreadsheet::WriteWords words;
    words.no_permission = write_word(QT_TRANSLATE_NOOP("WriteWords", "没有写入权限"));
    words.read_only = write_word(QT_TRANSLATE_NOOP("WriteWords", "磁盘是只读的，无法写入"));
    words.no_space = write_word(QT_TRANSLATE_NOOP("WriteWords", "磁盘空间不足"));
    words.file_exists = write_word(QT_TRANSLATE_NOOP("WriteWords", "文件已存在"));
    words.folder_in_the_way = write_word(QT_TRANSLATE_NOOP("WriteWords", "已有同名的文件夹"));
    words.folder_missing = write_word(QT_TRANSLATE_NOOP("WriteWords", "文件夹不存在"));
    words.not_a_folder = write_word(QT_TRANSLATE_NOOP("WriteWords", "路径中有一项不是文件夹"));
    words.name_too_long = write_word(QT_TRANSLATE_NOOP("WriteWords", "文件名或路径过长"));
    words.out_of_memory = write_word(QT_TRANSLATE_NOOP("WriteWords", "内存不足"));
    words.disk_error = write_word(QT_TRANSLATE_NOOP("WriteWords", "读写磁盘时出错"));
    words.cancelled = write_word(QT_TRANSLATE_NOOP("WriteWords", "已取消"));
    //: %1: the system's own text; %2: its code.
    words.other_error = write_word(QT_TRANSLATE_NOOP("WriteWords", "%1（错误码 %2）"));
    words.cannot_create = write_word(QT_TRANSLATE_NOOP("WriteWords", "无法创建文件"));
    words.temporary_file = write_word(QT_TRANSLATE_NOOP("WriteWords", "无法使用系统临时文件夹中的临时文件"));
    words.write_error = write_word(QT_TRANSLATE_NOOP("WriteWords", "写入文件时出错"));
    //: %1: the rows a sheet holds; %2: its columns.
    words.past_sheet_bounds =
        write_word(QT_TRANSLATE_NOOP("WriteWords", "超出 Excel 工作表的范围（最多 %1 行、%2 列）"));
    // The limit is part of the phrase, so a translation has to repeat the number; the sheet bounds
    // above come in as %1 and %2.
    words.cell_text_too_long = write_word(QT_TRANSLATE_NOOP("WriteWords", "单元格中的文字超过 32767 个字符"));
    //: %1: the library's own text.
    words.xlsx_error = write_word(QT_TRANSLATE_NOOP("WriteWords", "生成 xlsx 文件时出错（libxlsxwriter：%1）"));
    //: %1: the file; %2: why.
    words.export_failed = write_word(QT_TRANSLATE_NOOP("WriteWords", "导出失败：%1：%2"));
    return words;
}
