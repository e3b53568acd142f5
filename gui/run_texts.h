#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/journal/journal.h"
#include "engine/rename/rename_engine.h"

// The texts in which the pages and the shell report in-place runs that were cancelled, undone or restored,
// in the language of the translators installed now (the context "RunTexts"), the engine's records worded
// by translated_outcome_words().

// What a cancelled run says: nothing was renamed, or, when an item could not go back to its own name,
// where it went.
std::string cancelled_text(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result);
// "另有 {n} 个临时名称的项目未列出": what a listing says of the entries it leaves out as a run's own.
std::string unlisted_temporary_note(std::size_t n);
// "已撤销：成功 {ok} 个，失败 {fail} 个。" and the failure-details block, or why nothing was undone.
std::string undo_summary(const engine::TakeBack& back);
// "已恢复：成功 {ok} 个，失败 {fail} 个。" and the failure-details block, or why nothing was restored.
std::string restore_summary(const engine::TakeBack& back);
// The error box text when a run could not write its journal, so that nothing was renamed.
std::string journal_refused_message(std::string_view reason);
// What a summary adds when the journal stopped being written during the run.
std::string journal_broke_note(const engine::RenameResult& result);
// The question at start about a run a crash interrupted: its folder and what is where now.
std::string unfinished_run_question(const engine::PendingRun& pending, const engine::Survey& survey);
// The warning at start about a journal that cannot be read.
std::string damaged_journal_message(const std::filesystem::path& journal);
