/*
 * Sets the workbook field's tooltip, which explains the expected table layout.
 */
#include <QLineEdit>

#include "pages/workbook/workbook_page.h"

void WorkbookPage::add_hints() {
    entry_excel_->setToolTip(
        tr("第一个工作表的 A 列为原名称，B 列为新名称，从第一行开始，不要标题行；也可用 .csv，或制表符分隔的 .txt / "
           ".tsv"));
}
