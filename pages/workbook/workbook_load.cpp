#include "pages/workbook/workbook_page.h"

#include <exception>
#include <memory>
#include <vector>

#include "gui/dialogs.h"
#include "gui/qt_text.h"
#include "pages/workbook/rule_table_model.h"
#include "spreadsheet/workbook_reader.h"

void WorkbookPage::load_excel() {
    // Rules and rows go together: until this load succeeds there are neither.
    rules_.reset();
    rows_->clear();
    const QString path = excel();
    try {
        workbook::Sheet sheet = workbook::read_first_sheet(path_from_qstring(path));
        if (sheet.column_count < 2) {
            dialogs_->error(QStringLiteral("错误"), QStringLiteral("Excel文件至少需要两列（原文件名、新文件名）。"));
            return;
        }
        auto loaded = std::make_shared<std::vector<RenameRule>>();
        loaded->reserve(sheet.rows.size());
        for (auto& [original, new_name] : sheet.rows) loaded->push_back({std::move(original), std::move(new_name)});
        rules_ = std::move(loaded);
        rows_->set_rules(rules_);
    } catch (const std::exception& e) {
        rules_.reset();
        rows_->clear();
        dialogs_->error(QStringLiteral("错误"), QStringLiteral("加载Excel失败：") + qstring_from_utf8(e.what()));
        return;
    }
    dialogs_->information(QStringLiteral("成功"), QStringLiteral("已加载 %1 条重命名规则。").arg(rules_->size()));
}
