/*
 * Turns a read failure, a fault with its values, into the Chinese sentence shown for it. A
 * constant table pairs faults with phrase templates, and constructing a ReadWords assigns them to
 * its phrases. read_failure_text looks up the phrase of the fault, adds the phrase of the detail,
 * if there is one, as a last value, and has fill_in put the values in place of the marks %1, %2
 * and %3. The numbering of the marks is thus a contract with the code that throws the failure.
 */
#include "spreadsheet/read_words.h"

#include <string_view>
#include <vector>

#include "engine/text/phrase.h"
#include "spreadsheet/sheet_answer.h"

namespace spreadsheet {
namespace {

// The text is a bare pointer, so it must refer to characters that live as long as the table, as
// string literals do.
struct Phrase {
    ReadFault fault;
    const char* text;
};

// A mark's number is the position of its value, not its place in the sentence: the
// xls_part_unreadable row shows %2 first, because the error code is value 1 and the name of the
// part follows it as the detail. Rows that are mere fragments, such as “工作表大小”, are worded to fit
// into another phrase this way. ReadFault::none has no row.
constexpr Phrase kPhrases[] = {
    {ReadFault::no_file, "没有指定文件"},
    {ReadFault::file_missing, "文件不存在：“%1”"},
    {ReadFault::file_inaccessible, "无法访问文件：“%1”（%2）"},
    {ReadFault::is_folder, "这是一个文件夹，不是 Excel 文件"},
    {ReadFault::not_regular_file, "这不是普通文件，无法作为 Excel 文件读取"},
    {ReadFault::no_read_permission, "没有读取该文件的权限"},
    {ReadFault::cannot_open_because, "无法打开文件（%1）"},
    {ReadFault::cannot_open, "无法打开文件"},
    {ReadFault::cannot_read_file, "无法读取文件"},
    {ReadFault::read_failed, "读取文件时出错"},
    {ReadFault::empty_text_file, "文件是空的（0 字节）"},
    {ReadFault::empty_file, "文件是空的（0 字节），不是 Excel 工作簿"},
    {ReadFault::not_a_workbook, "文件内容不是 Excel 工作簿（既不是 .xlsx 也不是 .xls 格式）"},
    {ReadFault::unknown_kind, "无法识别的文件类型"},
    {ReadFault::encrypted, "文件已加密（受密码保护），请先取消密码再导入"},
    {ReadFault::no_sheets, "工作簿中没有工作表"},
    {ReadFault::xls_damaged, "文件已损坏（工作簿数据无效）"},
    {ReadFault::no_xls_workbook, "文件中没有 Excel 工作簿数据（不是 .xls 文件）"},
    {ReadFault::unknown_charset, "文件使用了无法识别的字符编码"},
    {ReadFault::xls_structure, "文件已损坏或不完整（无法识别 .xls 文件结构，错误码 %1）"},
    {ReadFault::xls_part_unreadable, "无法读取%2（文件可能已损坏，错误码 %1）"},
    {ReadFault::xls_sheet_list, "工作表列表"},
    {ReadFault::xls_first_sheet, "第一个工作表"},
    {ReadFault::xls_sheet_size, "工作表大小"},
    {ReadFault::xls_cell, "单元格"},
    {ReadFault::xls_directory_name, "文件已损坏（复合文档目录中的名称无效）"},
    {ReadFault::doctype, "文件中的 %1 含有不允许的 DOCTYPE 声明，已拒绝读取"},
    {ReadFault::xml_invalid, "文件中的 %1 不是有效的 XML（第 %2 行：%3）"},
    {ReadFault::xml_syntax, "语法错误"},
    {ReadFault::xml_no_elements, "没有内容"},
    {ReadFault::xml_invalid_token, "含有无效的字符或标记"},
    {ReadFault::xml_cut_short, "内容在中途结束"},
    {ReadFault::xml_tag_mismatch, "开始标记与结束标记不匹配"},
    {ReadFault::xml_duplicate_attribute, "属性重复"},
    {ReadFault::xml_junk_after_end, "文档结束后还有多余内容"},
    {ReadFault::xml_undefined_entity, "引用了未定义的实体"},
    {ReadFault::xml_encoding, "文字编码无法识别"},
    {ReadFault::part_too_large, "文件中的 %1 解压后超过 %2 MB，已停止读取（文件可能是恶意构造的压缩包）"},
    {ReadFault::archive_too_large, "文件中各部分解压后合计超过 %1 MB，已停止读取（文件可能是恶意构造的压缩包）"},
    {ReadFault::too_many_elements,
     "文件中的 %1 含有过多的 XML 元素（全部内容合计超过 %2 个），已停止读取（文件可能已损坏或是恶意构造的）"},
    {ReadFault::zip_damaged, "文件已损坏或不完整（无法识别其中的压缩包结构）"},
    {ReadFault::zip_checksum, "文件已损坏（压缩数据校验失败）"},
    {ReadFault::zip_method, "文件使用了不支持的压缩方式"},
    {ReadFault::zip_other, "无法读取压缩包（%1）"},
    {ReadFault::too_many_sheets, "工作簿中的工作表过多（超过 %1 个），文件可能已损坏"},
    {ReadFault::zip_without_workbook, "文件是压缩包，但其中没有 Excel 工作簿（不是 .xlsx 文件）"},
    {ReadFault::workbook_part_missing, "文件中缺少工作簿内容（%1）"},
    {ReadFault::sheet_relationship_missing, "工作表“%1”指向的内容不存在（缺少关系 %2）"},
    {ReadFault::sheet_part_missing, "工作表“%1”指向的内容不存在（缺少 %2）"},
    {ReadFault::unknown_cell_type, "工作表中有未知的单元格类型“%1”"},
    {ReadFault::bad_cell_reference, "工作表中的单元格位置“%1”无效"},
    {ReadFault::missing_shared_string, "单元格 %1 引用的共享字符串“%2”不存在"},
    {ReadFault::formula_without_value,
     "单元格 %1 是公式，文件中却没有保存它的计算结果（文件可能是由程序生成的），请先用 Excel 或 WPS 打开并保存一次"},
    {ReadFault::bad_number, "单元格 %1 的数值“%2”无效"},
    {ReadFault::too_many_relationships, "文件中的 %1 关系过多（超过 %2 个），文件可能已损坏"},
    {ReadFault::too_many_formats, "文件中的单元格格式过多（超过 %1 个），文件可能已损坏"},
    {ReadFault::cell_text_too_long, "单元格中的文字超过 %1 个字符，文件可能已损坏"},
    {ReadFault::sheet_text_too_large, "工作表中的文字合计超过 %1 MB，已停止读取（文件过大或是恶意构造的）"},
    {ReadFault::text_file_too_large, "文件超过 %1 MB，不像是重命名规则，已停止读取"},
    {ReadFault::nul_in_line, "第 %1 行含有空字符，这不是可读取的文本文件（UTF-16 文本需要带 BOM）"},
    {ReadFault::unclosed_quote, "第 %1 行的引号没有配对的结束引号，文件可能不完整"},
    {ReadFault::quoted_text_too_long, "第 %1 行开始的引号中的文字超过 %2 个字符，可能缺少结束引号，文件可能已损坏"},
    {ReadFault::no_converter, "无法加载字符编码 %1 的转换表"},
    {ReadFault::converter_setup, "无法设置字符编码的转换方式"},
    {ReadFault::unknown_encoding,
     "无法识别文件的字符编码（既不是 UTF-8，也不是 GB18030，UTF-16 文本需要带 BOM），请另存为 UTF-8 后再试"},
    {ReadFault::bad_utf16, "文件标明为 UTF-16 编码，其中却有无效的字符，文件可能已损坏"},
    {ReadFault::helper_crashed, kHelperCrashedText},
    {ReadFault::helper_out_of_memory, kHelperOutOfMemoryText},
    {ReadFault::helper_timed_out, kHelperTimedOutText},
    {ReadFault::helper_missing, "找不到读取程序 read_workbook，请重新安装本程序"},
    {ReadFault::helper_unstartable, "无法启动读取程序 read_workbook，请重新安装本程序"},
    {ReadFault::other, "%1"},
};

}  // namespace

// Assigns by fault and not by position, so the rows may stand in any order; of two rows for one
// fault the later would win.
ReadWords::ReadWords() {
    for (const Phrase& p : kPhrases) phrase(p.fault) = p.text;
}

// An unclosed_quote failure with the single value "7" comes out as “第 7 行的引号没有配对的结束引号，文件可能不完整”.
std::string read_failure_text(const ReadFailure& failure, const ReadWords& words) {
    std::vector<std::string_view> values(failure.values.begin(), failure.values.end());
    // Coming last, the detail takes the number after the thrown values: after one value it is %2,
    // after two it is %3, as the reason in the xml_invalid row is.
    if (failure.detail != ReadFault::none) values.push_back(words.phrase(failure.detail));
    return engine::text::fill_in(words.phrase(failure.fault), values);
}

}  // namespace spreadsheet
