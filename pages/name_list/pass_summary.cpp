#include "pages/name_list/pass_summary.h"

#include "engine/outcome_text.h"
#include "engine/path_text.h"

namespace name_list {
std::string pass_summary(const PassRequest& request, const PassResult& result) {
    const std::string output_folder = engine::utf8_from_path(request.output_folder);
    const std::string counts = "成功 " + std::to_string(result.ok) + " 个，失败 " + std::to_string(result.fail) + " 个";
    std::string text;
    if (request.copy_from_single) {
        text =
            "批量复制命名完成：源文件 " + request.item_names.front() + "，输出目录：" + output_folder + "，" + counts;
    } else {
        text = "处理完成：输出目录：" + output_folder + "，" + counts;
        if (result.skipped > 0) text += "，未处理 " + std::to_string(result.skipped) + " 个";
    }
    if (result.cancelled) text += "（已取消）";
    return text + "。" + engine::failure_details_block(result.errors);
}

bool pass_succeeded(const PassResult& result) { return result.ok > 0 && result.fail == 0 && !result.cancelled; }

}  // namespace name_list
