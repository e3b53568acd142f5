#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace name_list {

inline constexpr std::string_view list_of_another_folder_message =
    "当前列表来自另一个文件夹，不是“目标文件夹”中填写的文件夹。请在该输入框中按回车键（或点击“浏览..."
    "”）加载新文件夹的列表。";

// Whether the list was made of the folder the field names now, however the two paths are spelled (a
// trailing separator, a link to it). A list made of no folder belongs to none.
bool is_listed_folder(const std::optional<std::filesystem::path>& listed, const std::filesystem::path& named);

}  // namespace name_list
