#pragma once

#include <string>

#include "engine/rename/outcome_words.h"
#include "pages/workbook/rename_rule.h"

// The phrases in which the page's plain logic words its records: Simplified Chinese unless the page gives
// their translation. %1, %2, ... stand for what the comment names.
namespace workbook {

struct WorkbookWords {
    engine::OutcomeWords outcome;

    // The status cells.
    std::string pending{status_pending};
    std::string success{status_success};
    std::string failed{status_failed};
    std::string not_found{status_not_found};
    // %1 the reason.
    std::string will_fail = "将失败：%1";
    // After the name of a match that the rule named only by its base or its beginning.
    std::string match_by_base = "（同名不同扩展名）";
    std::string match_by_prefix = "（按前缀匹配）";

    // The line of a rule that names no entry, %1 its name; of a pair that neither failed nor reached its
    // name, %1 and %2 its names.
    std::string not_found_line = "未找到：%1";
    std::string unknown_error_line = "%1 -> %2：未知错误";
    // %1 renamed, %2 failed.
    std::string run_summary = "重命名完成！\n成功：%1 个\n失败：%2 个";

    friend bool operator==(const WorkbookWords&, const WorkbookWords&) = default;
};

}  // namespace workbook
