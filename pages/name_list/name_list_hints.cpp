/*
 * Attaches translated tooltips to the output field and the option controls through member pointers
 * that start out null, so it must run after the constructor has built those controls.
 */
#include <QCheckBox>
#include <QLineEdit>

#include "pages/name_list/name_list_page.h"

void NameListPage::add_hints() {
    output_entry_->setToolTip(tr("复制出的文件放在这里，源文件夹保持不变；留空时放在源文件夹下的“重命名结果”文件夹"));
    skip_hidden_->setToolTip(tr("不处理隐藏项目：名称以“.”开头的，以及 Windows 上带隐藏或系统属性的"));
    // The filter checkbox and its suffix field share one text.
    const QString ext_hint =
        tr("只处理这一种后缀的文件，可写作 mp4、.mp4 或 *.mp4，不区分大小写；留空或 * 表示全部文件");
    use_ext_filter_->setToolTip(ext_hint);
    ext_->setToolTip(ext_hint);
    partial_rename_->setToolTip(
        tr("勾选时，新名称比项目少也可以开始：只复制前面有新名称的项目，其余不复制；不勾选时，两者数量必须相同"));
    copy_from_single_->setToolTip(
        tr("只取列表中的第 1 个文件，按每行新名称各复制一份；适合用一个模板文件生成多个文件"));
}
