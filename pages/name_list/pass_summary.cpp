#include "pages/name_list/pass_summary.h"

#include <algorithm>

namespace name_list {
namespace {

constexpr std::size_t details_shown = 10;

}  // namespace

std::string failure_details_block(const std::vector<std::string>& errors) {
    if (errors.empty()) return {};
    std::string block = "\n\n失败详情（部分）：\n";
    const std::size_t shown = std::min(errors.size(), details_shown);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) block += "\n";
        block += errors[i];
    }
    if (errors.size() > details_shown) {
        block += "\n... 还有 " + std::to_string(errors.size() - details_shown) + " 条未显示";
    }
    return block;
}

std::string pass_summary(const PassRequest& request, const PassResult& result) {
    const std::string output_folder = request.output_folder.string();
    const std::string counts = "成功 " + std::to_string(result.ok) + " 个，失败 " + std::to_string(result.fail) + " 个";
    std::string text;
    if (request.copy_from_single) {
        text = "批量复制命名完成：源文件 " + request.item_names.front() + "，输出目录：" + output_folder + "，" + counts;
    } else {
        text = "处理完成：输出目录：" + output_folder + "，" + counts;
        if (result.skipped > 0) text += "，未处理 " + std::to_string(result.skipped) + " 个";
    }
    return text + "。" + failure_details_block(result.errors);
}

bool pass_succeeded(const PassResult& result) { return result.ok > 0 && result.fail == 0; }

}  // namespace name_list
