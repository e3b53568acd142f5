#include "pages/name_list/pass_summary.h"

#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "pages/name_list/pair_wording.h"

namespace name_list {

std::string pass_summary(const PassRequest& request, const PassResult& result) {
    const std::string output_folder = engine::utf8_from_path(request.output_folder);
    const std::string counts =
        "成功 " + std::to_string(copied_count(result)) + " 个，失败 " + std::to_string(failed_count(result)) + " 个";
    std::string text;
    if (result.mode == CopyMode::single_source) {
        text = "批量复制命名完成：源文件 " + engine::shown_name(request.item_names.front()) + "，输出目录：" +
               output_folder + "，" + counts;
    } else {
        text = "处理完成：输出目录：" + output_folder + "，" + counts;
        if (result.skipped > 0) text += "，未处理 " + std::to_string(result.skipped) + " 个";
    }
    if (result.cancelled) text += "（已取消）";
    return text + "。" + engine::failure_details_block(failure_lines(result.pairs, result.mode));
}

bool pass_succeeded(const PassResult& result) {
    return copied_count(result) > 0 && failed_count(result) == 0 && !result.cancelled;
}

}  // namespace name_list
