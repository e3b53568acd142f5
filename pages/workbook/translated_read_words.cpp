#include "pages/workbook/translated_read_words.h"

#include <QCoreApplication>

#include "gui/qt_text.h"

namespace {

struct Phrase {
    spreadsheet::ReadFault fault;
    const char* source;
};

constexpr Phrase kPhrases[] = {
    {spreadsheet::ReadFault::no_file, QT_TRANSLATE_NOOP("ReadWords", "没有指定文件")},
    //: %1: the file.
    {spreadsheet::ReadFault::file_missing, QT_TRANSLATE_NOOP("ReadWords", "文件不存在：“%1”")},
    //: %1: the file; %2: the system's own text.
    {spreadsheet::ReadFault::file_inaccessible, QT_TRANSLATE_NOOP("ReadWords", "无法访问文件：“%1”（%2）")},
    {spreadsheet::ReadFault::is_folder, QT_TRANSLATE_NOOP("ReadWords", "这是一个文件夹，不是 Excel 文件")},
    {spreadsheet::ReadFault::not_regular_file,
     QT_TRANSLATE_NOOP("ReadWords", "这不是普通文件，无法作为 Excel 文件读取")},
    {spreadsheet::ReadFault::no_read_permission, QT_TRANSLATE_NOOP("ReadWords", "没有读取该文件的权限")},
    //: %1: the system's own text.
    {spreadsheet::ReadFault::cannot_open_because, QT_TRANSLATE_NOOP("ReadWords", "无法打开文件（%1）")},
    {spreadsheet::ReadFault::cannot_open, QT_TRANSLATE_NOOP("ReadWords", "无法打开文件")},
    {spreadsheet::ReadFault::cannot_read_file, QT_TRANSLATE_NOOP("ReadWords", "无法读取文件")},
    {spreadsheet::ReadFault::read_failed, QT_TRANSLATE_NOOP("ReadWords", "读取文件时出错")},
    {spreadsheet::ReadFault::empty_text_file, QT_TRANSLATE_NOOP("ReadWords", "文件是空的（0 字节）")},
    {spreadsheet::ReadFault::empty_file, QT_TRANSLATE_NOOP("ReadWords", "文件是空的（0 字节），不是 Excel 工作簿")},
    {spreadsheet::ReadFault::not_a_workbook,
     QT_TRANSLATE_NOOP("ReadWords", "文件内容不是 Excel 工作簿（既不是 .xlsx 也不是 .xls 格式）")},
    {spreadsheet::ReadFault::unknown_kind, QT_TRANSLATE_NOOP("ReadWords", "无法识别的文件类型")},
    {spreadsheet::ReadFault::encrypted, QT_TRANSLATE_NOOP("ReadWords", "文件已加密（受密码保护），请先取消密码再导入")},
    {spreadsheet::ReadFault::no_sheets, QT_TRANSLATE_NOOP("ReadWords", "工作簿中没有工作表")},
    {spreadsheet::ReadFault::xls_damaged, QT_TRANSLATE_NOOP("ReadWords", "文件已损坏（工作簿数据无效）")},
    {spreadsheet::ReadFault::no_xls_workbook,
     QT_TRANSLATE_NOOP("ReadWords", "文件中没有 Excel 工作簿数据（不是 .xls 文件）")},
    {spreadsheet::ReadFault::unknown_charset, QT_TRANSLATE_NOOP("ReadWords", "文件使用了无法识别的字符编码")},
    //: %1: the reading library's code.
    {spreadsheet::ReadFault::xls_structure,
     QT_TRANSLATE_NOOP("ReadWords", "文件已损坏或不完整（无法识别 .xls 文件结构，错误码 %1）")},
    //: %1: the reading library's code; %2: the part of the file, one of the four below.
    {spreadsheet::ReadFault::xls_part_unreadable,
     QT_TRANSLATE_NOOP("ReadWords", "无法读取%2（文件可能已损坏，错误码 %1）")},
    //: A part of an .xls file that could not be read.
    {spreadsheet::ReadFault::xls_sheet_list, QT_TRANSLATE_NOOP("ReadWords", "工作表列表")},
    //: A part of an .xls file that could not be read.
    {spreadsheet::ReadFault::xls_first_sheet, QT_TRANSLATE_NOOP("ReadWords", "第一个工作表")},
    //: A part of an .xls file that could not be read.
    {spreadsheet::ReadFault::xls_sheet_size, QT_TRANSLATE_NOOP("ReadWords", "工作表大小")},
    //: A part of an .xls file that could not be read.
    {spreadsheet::ReadFault::xls_cell, QT_TRANSLATE_NOOP("ReadWords", "单元格")},
    {spreadsheet::ReadFault::xls_directory_name,
     QT_TRANSLATE_NOOP("ReadWords", "文件已损坏（复合文档目录中的名称无效）")},
    //: %1: the part of the file.
    {spreadsheet::ReadFault::doctype,
     QT_TRANSLATE_NOOP("ReadWords", "文件中的 %1 含有不允许的 DOCTYPE 声明，已拒绝读取")},
    //: %1: the part of the file; %2: the line; %3: the fault, one of the nine below or the parser's own text.
    {spreadsheet::ReadFault::xml_invalid, QT_TRANSLATE_NOOP("ReadWords", "文件中的 %1 不是有效的 XML（第 %2 行：%3）")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_syntax, QT_TRANSLATE_NOOP("ReadWords", "语法错误")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_no_elements, QT_TRANSLATE_NOOP("ReadWords", "没有内容")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_invalid_token, QT_TRANSLATE_NOOP("ReadWords", "含有无效的字符或标记")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_cut_short, QT_TRANSLATE_NOOP("ReadWords", "内容在中途结束")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_tag_mismatch, QT_TRANSLATE_NOOP("ReadWords", "开始标记与结束标记不匹配")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_duplicate_attribute, QT_TRANSLATE_NOOP("ReadWords", "属性重复")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_junk_after_end, QT_TRANSLATE_NOOP("ReadWords", "文档结束后还有多余内容")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_undefined_entity, QT_TRANSLATE_NOOP("ReadWords", "引用了未定义的实体")},
    //: A fault of an XML part.
    {spreadsheet::ReadFault::xml_encoding, QT_TRANSLATE_NOOP("ReadWords", "文字编码无法识别")},
    //: %1: the part of the file; %2: the limit in megabytes.
    {spreadsheet::ReadFault::part_too_large,
     QT_TRANSLATE_NOOP("ReadWords", "文件中的 %1 解压后超过 %2 MB，已停止读取（文件可能是恶意构造的压缩包）")},
    //: %1: the limit in megabytes.
    {spreadsheet::ReadFault::archive_too_large,
     QT_TRANSLATE_NOOP("ReadWords", "文件中各部分解压后合计超过 %1 MB，已停止读取（文件可能是恶意构造的压缩包）")},
    //: %1: the part of the file; %2: the limit.
    {spreadsheet::ReadFault::too_many_elements,
     QT_TRANSLATE_NOOP(
         "ReadWords",
         "文件中的 %1 含有过多的 XML 元素（全部内容合计超过 %2 个），已停止读取（文件可能已损坏或是恶意构造的）")},
    {spreadsheet::ReadFault::zip_damaged,
     QT_TRANSLATE_NOOP("ReadWords", "文件已损坏或不完整（无法识别其中的压缩包结构）")},
    {spreadsheet::ReadFault::zip_checksum, QT_TRANSLATE_NOOP("ReadWords", "文件已损坏（压缩数据校验失败）")},
    {spreadsheet::ReadFault::zip_method, QT_TRANSLATE_NOOP("ReadWords", "文件使用了不支持的压缩方式")},
    //: %1: the library's own text.
    {spreadsheet::ReadFault::zip_other, QT_TRANSLATE_NOOP("ReadWords", "无法读取压缩包（%1）")},
    //: %1: the limit.
    {spreadsheet::ReadFault::too_many_sheets,
     QT_TRANSLATE_NOOP("ReadWords", "工作簿中的工作表过多（超过 %1 个），文件可能已损坏")},
    {spreadsheet::ReadFault::zip_without_workbook,
     QT_TRANSLATE_NOOP("ReadWords", "文件是压缩包，但其中没有 Excel 工作簿（不是 .xlsx 文件）")},
    //: %1: the part of the file.
    {spreadsheet::ReadFault::workbook_part_missing, QT_TRANSLATE_NOOP("ReadWords", "文件中缺少工作簿内容（%1）")},
    //: %1: the sheet; %2: the relationship.
    {spreadsheet::ReadFault::sheet_relationship_missing,
     QT_TRANSLATE_NOOP("ReadWords", "工作表“%1”指向的内容不存在（缺少关系 %2）")},
    //: %1: the sheet; %2: the part of the file.
    {spreadsheet::ReadFault::sheet_part_missing,
     QT_TRANSLATE_NOOP("ReadWords", "工作表“%1”指向的内容不存在（缺少 %2）")},
    //: %1: the type.
    {spreadsheet::ReadFault::unknown_cell_type, QT_TRANSLATE_NOOP("ReadWords", "工作表中有未知的单元格类型“%1”")},
    //: %1: the reference.
    {spreadsheet::ReadFault::bad_cell_reference, QT_TRANSLATE_NOOP("ReadWords", "工作表中的单元格位置“%1”无效")},
    //: %1: the cell; %2: the number of the string.
    {spreadsheet::ReadFault::missing_shared_string,
     QT_TRANSLATE_NOOP("ReadWords", "单元格 %1 引用的共享字符串“%2”不存在")},
    //: %1: the cell.
    {spreadsheet::ReadFault::formula_without_value,
     QT_TRANSLATE_NOOP("ReadWords",
                       "单元格 %1 是公式，文件中却没有保存它的计算结果（文件可能是由程序生成的），请先用 Excel 或 WPS "
                       "打开并保存一次")},
    //: %1: the cell; %2: its digits.
    {spreadsheet::ReadFault::bad_number, QT_TRANSLATE_NOOP("ReadWords", "单元格 %1 的数值“%2”无效")},
    //: %1: the part of the file; %2: the limit.
    {spreadsheet::ReadFault::too_many_relationships,
     QT_TRANSLATE_NOOP("ReadWords", "文件中的 %1 关系过多（超过 %2 个），文件可能已损坏")},
    //: %1: the limit.
    {spreadsheet::ReadFault::too_many_formats,
     QT_TRANSLATE_NOOP("ReadWords", "文件中的单元格格式过多（超过 %1 个），文件可能已损坏")},
    //: %1: the limit in characters.
    {spreadsheet::ReadFault::cell_text_too_long,
     QT_TRANSLATE_NOOP("ReadWords", "单元格中的文字超过 %1 个字符，文件可能已损坏")},
    //: %1: the limit in megabytes.
    {spreadsheet::ReadFault::sheet_text_too_large,
     QT_TRANSLATE_NOOP("ReadWords", "工作表中的文字合计超过 %1 MB，已停止读取（文件过大或是恶意构造的）")},
    //: %1: the limit in megabytes.
    {spreadsheet::ReadFault::text_file_too_large,
     QT_TRANSLATE_NOOP("ReadWords", "文件超过 %1 MB，不像是重命名规则，已停止读取")},
    //: %1: the line.
    {spreadsheet::ReadFault::nul_in_line,
     QT_TRANSLATE_NOOP("ReadWords", "第 %1 行含有空字符，这不是可读取的文本文件（UTF-16 文本需要带 BOM）")},
    //: %1: the line.
    {spreadsheet::ReadFault::unclosed_quote,
     QT_TRANSLATE_NOOP("ReadWords", "第 %1 行的引号没有配对的结束引号，文件可能不完整")},
    //: %1: the line; %2: the limit in characters.
    {spreadsheet::ReadFault::quoted_text_too_long,
     QT_TRANSLATE_NOOP("ReadWords", "第 %1 行开始的引号中的文字超过 %2 个字符，可能缺少结束引号，文件可能已损坏")},
    //: %1: the encoding.
    {spreadsheet::ReadFault::no_converter, QT_TRANSLATE_NOOP("ReadWords", "无法加载字符编码 %1 的转换表")},
    {spreadsheet::ReadFault::converter_setup, QT_TRANSLATE_NOOP("ReadWords", "无法设置字符编码的转换方式")},
    {spreadsheet::ReadFault::unknown_encoding,
     QT_TRANSLATE_NOOP(
         "ReadWords",
         "无法识别文件的字符编码（既不是 UTF-8，也不是 GB18030，UTF-16 文本需要带 BOM），请另存为 UTF-8 后再试")},
    {spreadsheet::ReadFault::bad_utf16,
     QT_TRANSLATE_NOOP("ReadWords", "文件标明为 UTF-16 编码，其中却有无效的字符，文件可能已损坏")},
    {spreadsheet::ReadFault::helper_crashed, QT_TRANSLATE_NOOP("ReadWords", "读取时出错，文件可能已损坏")},
    {spreadsheet::ReadFault::helper_out_of_memory,
     QT_TRANSLATE_NOOP("ReadWords", "文件过大或结构异常，读取超出内存上限")},
    {spreadsheet::ReadFault::helper_timed_out, QT_TRANSLATE_NOOP("ReadWords", "读取超时")},
    {spreadsheet::ReadFault::helper_missing,
     QT_TRANSLATE_NOOP("ReadWords", "找不到读取程序 read_workbook，请重新安装本程序")},
    {spreadsheet::ReadFault::helper_unstartable,
     QT_TRANSLATE_NOOP("ReadWords", "无法启动读取程序 read_workbook，请重新安装本程序")},
    //: An error of the system, in the system's own words.
    {spreadsheet::ReadFault::other, QT_TRANSLATE_NOOP("ReadWords", "%1")},
};

}  // namespace

spreadsheet::ReadWords translated_read_words() {
    spreadsheet::ReadWords words;
    for (const Phrase& p : kPhrases)
        words.phrase(p.fault) = utf8_from_qstring(QCoreApplication::translate("ReadWords", p.source));
    return words;
}
