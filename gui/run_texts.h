#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/rename_engine.h"

// The texts in which the pages and the shell report in-place runs that were cancelled, undone or restored.

inline constexpr std::string_view cancelled_message = "已取消：没有任何项目被改名。";
inline constexpr std::string_view undo_button_text = "撤销上次重命名";

// "已撤销：成功 {ok} 个，失败 {fail} 个。" and the failure-details block.
std::string undo_summary(const engine::RenameResult& result);
// "已恢复：成功 {ok} 个，失败 {fail} 个。" and the failure-details block.
std::string restore_summary(const engine::RenameResult& result);
// The error box text when a run could not write its journal, so that nothing was renamed.
std::string journal_refused_message(std::string_view reason);
// The question at start about a run a crash interrupted, naming its folder and its item count.
std::string unfinished_run_question(std::string_view folder, std::size_t items);
// The warning at start about a journal that cannot be read.
std::string damaged_journal_message(const std::filesystem::path& journal);
