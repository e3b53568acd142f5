#include "app/file_renamer_app.h"

#include <exception>
#include <memory>
#include <vector>

#include "pages/workbook/path_text.h"
#include "pages/workbook/rule_table_model.h"
#include "spreadsheet/workbook_reader.h"

void FileRenamerApp::_t3_load_excel() {
    // Rules and rows go together: until this load succeeds there are neither.
    t3_df.reset();
    t3_rows->clear();
    const QString path = t3_excel.get();
    try {
        workbook::Sheet sheet = workbook::read_first_sheet(path_from_text(path));
        if (sheet.column_count < 2) {
            dialogs().error(QStringLiteral("错误"), QStringLiteral("Excel文件至少需要两列（原文件名、新文件名）。"));
            return;
        }
        auto rules = std::make_shared<std::vector<RenameRule>>();
        rules->reserve(sheet.rows.size());
        for (auto& [original, new_name] : sheet.rows) rules->push_back({std::move(original), std::move(new_name)});
        t3_df = std::move(rules);
        t3_rows->set_rules(t3_df);
    } catch (const std::exception& e) {
        t3_df.reset();
        t3_rows->clear();
        dialogs().error(QStringLiteral("错误"), QStringLiteral("加载Excel失败：") + QString::fromUtf8(e.what()));
        return;
    }
    dialogs().information(QStringLiteral("成功"), QStringLiteral("已加载 %1 条重命名规则。").arg(t3_df->size()));
}
