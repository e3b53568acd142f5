#include "spreadsheet/writing/write_failure_text.h"

#include "engine/text/path_text.h"

namespace spreadsheet {

std::string write_failure_reason(std::error_code error) {
    // The xlsx writer's own errors carry Chinese texts of their own.
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return error.message();
    }
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted) {
        return "没有写入权限";
    }
    if (condition == std::errc::read_only_file_system) return "磁盘是只读的，无法写入";
    if (condition == std::errc::no_space_on_device) return "磁盘空间不足";
    if (condition == std::errc::file_exists) return "文件已存在";
    if (condition == std::errc::is_a_directory) return "已有同名的文件夹";
    if (condition == std::errc::no_such_file_or_directory) return "文件夹不存在";
    if (condition == std::errc::not_a_directory) return "路径中有一项不是文件夹";
    if (condition == std::errc::filename_too_long) return "文件名或路径过长";
    if (condition == std::errc::not_enough_memory) return "内存不足";
    if (condition == std::errc::io_error) return "读写磁盘时出错";
    if (condition == std::errc::operation_canceled) return "已取消";
    return error.message() + "（错误码 " + std::to_string(error.value()) + "）";
}

std::string write_failure_text(const WriteFailure& failure) {
    return "导出失败：" + engine::utf8_from_path(failure.path) + "：" + write_failure_reason(failure.error);
}

}  // namespace spreadsheet
