/*
 * Sets the tooltips of the page's settings controls. The constructor calls it after the settings
 * group is built, because it dereferences control pointers that are null until then.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "pages/numbering/numbering_page.h"

void NumberingPage::add_hints() {
    pad_zero_box_->setToolTip(tr("编号不足位数时在前面补 0，例如 001、002"));
    digits_field_->setToolTip(tr("编号的位数，例如 3 表示 001、002…；项目多于这个位数能编的数量时，编号会长短不一"));
    skip_hidden_box_->setToolTip(tr("不处理隐藏项目：名称以“.”开头的，以及 Windows 上带隐藏或系统属性的"));
    // The check box and its field share one text, so hovering over either explains the same
    // filter.
    const QString ext_hint =
        tr("只处理这一种后缀的文件，可写作 mp4、.mp4 或 *.mp4，不区分大小写；留空或 * 表示全部文件");
    use_ext_filter_box_->setToolTip(ext_hint);
    ext_field_->setToolTip(ext_hint);
    const QString remove_hint =
        tr("从每个名称中删去这些文字（不区分大小写，文件的后缀不受影响）；多个用逗号分隔。勾选后“开始重命名”只删去文字"
           "，不编号");
    order_box_->setToolTip(
        tr("编号的先后：名称（自然顺序）按名称中的数字大小；名称（系统顺序）如文件管理器按拼音和数字排列；"
           "拍摄时间取照片或视频自身记录的时间，没有的按修改时间"));
    start_field_->setToolTip(tr("第一个项目的编号，可以是 0 或任意正整数；位数不足时仍按“位数”补零"));
    remove_enable_box_->setToolTip(remove_hint);
    remove_text_field_->setToolTip(remove_hint);
}
