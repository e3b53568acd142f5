#include "pages/numbering/translated_numbering_words.h"

#include <QCoreApplication>

#include "gui/qt_text.h"
#include "gui/translated_outcome_words.h"

namespace {

std::string numbering_word(const char* source) {
    return utf8_from_qstring(QCoreApplication::translate("NumberingWords", source));
}

}  // namespace

numbering::NumberingWords translated_numbering_words() {
    numbering::NumberingWords words;
    words.outcome = translated_outcome_words();
    //: An entry of the order box: by the numbers within the names, 2 before 10.
    words.natural_name = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "名称（自然顺序）"));
    //: An entry of the order box: by name as the system's file manager sorts, by the language's collation.
    words.system_name = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "名称（系统顺序）"));
    //: An entry of the order box: by the date a photo or video was taken.
    words.date_taken = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "拍摄时间"));
    //: An entry of the order box: by the time the file was last modified.
    words.modified_time = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "修改时间"));
    //: An entry of the order box: by file size.
    words.file_size = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "文件大小"));
    words.no_folder = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "请先选择有效的目标文件夹。"));
    //: In place of the preview, when the folder holds no item the settings take.
    words.nothing_listed_in_preview = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "未找到匹配的对象。"));
    //: A box after a click on a rename button, when the folder holds no item the settings take.
    words.nothing_listed = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "未找到需要处理的对象。"));
    words.digit_count_not_integer = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "数字位数需为整数。"));
    //: %1: the largest digit count.
    words.digit_count_too_large = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "数字位数不能超过 %1。"));
    words.start_number_not_integer = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "起始编号需为非负整数。"));
    //: %1: the largest start number.
    words.start_number_too_large = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "起始编号不能超过 %1。"));
    words.blank_removal_text = numbering_word(
        QT_TRANSLATE_NOOP("NumberingWords", "已勾选“去除标题中的内容”，请输入要去除的文本（多个用逗号分隔）。"));
    //: The removal would leave every name as it is.
    words.nothing_to_change = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "没有需要改动的名称。"));
    //: %1: what the system said.
    words.unreadable_folder = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "无法读取目标文件夹：%1"));
    //: Above the preview while the removal of text is switched on.
    words.removal_header =
        numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "（已开启：只执行“去除标题中的内容”，并自动合并多空格）"));
    //: Above the preview: %1: how many items; %2: the digit count chosen; %3: the digits the largest number needs.
    words.digit_count_note = numbering_word(
        QT_TRANSLATE_NOOP("NumberingWords", "（注意：共 %1 个项目，%2 位数字不够，编号将长短不一；需要 %3 位）"));
    //: After a preview line the run would refuse; %1: the reason.
    words.will_fail = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "（将失败：%1）"));
    //: After a preview line whose new name begins with a dot, which hides the item.
    words.becomes_hidden = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "（以“.”开头，将成为隐藏项目）"));
    //: After a preview line ordered by date taken: the file has none and stands by its modified time.
    words.placed_by_modified_time = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "（无拍摄时间，按修改时间）"));
    //: %1: how many items were renamed; %2: how many failed.
    words.numbering_done = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "处理完成：成功 %1 个，失败 %2 个。"));
    //: %1: how many items were renamed; %2: how many failed; %3: how many names the removal left as they were.
    words.removal_done = numbering_word(
        QT_TRANSLATE_NOOP("NumberingWords", "已完成“去除标题中的内容”：成功 %1 个，失败 %2 个，未变化 %3 个。"));
    //: %1: how many items were renamed; %2: how many failed.
    words.random_done = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "随机重命名完成：成功 %1 个，失败 %2 个。"));
    //: %1: how many items were left under temporary names.
    words.left_under_temporary = numbering_word(QT_TRANSLATE_NOOP(
        "NumberingWords", "其中 %1 个项目未能恢复原名称，仍在以 .__tmp_renamer__ 开头的临时名称下。"));
    //: %1: the order the box went back to.
    words.dates_cancelled = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "已取消读取拍摄时间，排序方式已改回“%1”。"));
    //: %1: why the dates taken could not be read; %2: the order the box went back to.
    words.dates_unavailable = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "%1，排序方式已改回“%2”。"));
    words.dates_unreadable_on_windows = numbering_word(QT_TRANSLATE_NOOP("NumberingWords", "Windows 版无法读取拍摄时间"));
    return words;
}
