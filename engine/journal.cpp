/*
 * Lists and describes the journals of renaming runs, and moves the items of a recorded run back to
 * their old names. Restoring and undoing take the same path: parse the journal, refuse a run in
 * the wrong state, build pairs of current and old name, and let execute_two_phase_rename do the
 * moving. They differ in where the current name comes from: a restore looks in the folder, an undo
 * takes it from the journal. Unless the rename was cancelled, a 'U' record is then appended, and
 * later calls refuse a journal that holds it.
 */
#include "engine/journal.h"

#include <algorithm>
#include <optional>

#include "engine/durable_file.h"
#include "engine/file_system.h"
#include "engine/journal_format.h"
#include "engine/path_text.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

// A file that cannot be read and one that does not parse both give nothing, so callers report the
// two cases alike.
std::optional<journal::Content> read_journal(const std_fs::path& file) {
    const std::optional<std::string> bytes = fs::read_whole_file(file);
    if (!bytes) return std::nullopt;
    return journal::parse(*bytes);
}

// Gives a refusal the shape of a run's outcome: fail is 1 and errors holds the single line,
// although no item was touched.
RenameResult refusal(std::string line) {
    RenameResult result;
    result.fail = 1;
    result.errors.push_back(std::move(line));
    return result;
}

void mark_undone(const std_fs::path& file) {
    std::string bytes;
    journal::RecordWriter(bytes, 'U').finish();
    (void)fs::append_durably(file, bytes);
}

// The names an item may be under after a crash, most recent first.
std::vector<std::string> possible_names(const journal::Content& content, std::uint32_t i) {
    const journal::PlannedItem& item = content.items[i];
    std::vector<std::string> names;
    if (const auto it = content.returned.find(i); it != content.returned.end()) names.push_back(it->second);
    names.push_back(item.temp_name);
    // Before the final pass this name may belong to another entry: when a and b are exchanged, b
    // is still the old name of the second item, and offering it for the first could claim the
    // wrong one. The temporary name is tried earlier because an item still holding it has not
    // reached its final name.
    if (content.final_pass_begun && content.enters_final_pass[i]) names.push_back(item.final_name);
    names.push_back(item.old_name);
    return names;
}

// Where each item is now: found by its file number where the file system keeps them; where none of the
// items is found that way (the numbers changed, as on a volume mounted again), by what the journal says
// happened last. Nothing for an item that is nowhere it could be.
std::vector<std::optional<std::string>> locate_items(const fs::FolderAccess& folder, const journal::Content& content) {
    const std::size_t count = content.items.size();
    std::vector<std::optional<std::string>> by_number(count);
    bool numbers_agree = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t inode = content.items[i].inode;
        // Zero stands for a number unknown when the plan was written; such an item is left to the
        // search by name below.
        if (inode == 0) continue;
        for (auto& name : possible_names(content, i)) {
            // The entry must carry the recorded number as well as the name, so another entry that
            // has since taken the name is passed over.
            if (folder.inode_of(name) == inode) {
                by_number[i] = std::move(name);
                numbers_agree = true;
                break;
            }
        }
    }
    std::vector<std::optional<std::string>> located(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // One match is enough to trust the numbers of the whole run. If item 11 is found and the
        // old name of item 12 is now held by entry 40, item 12 stays without a place instead of
        // being taken for entry 40.
        if (numbers_agree && content.items[i].inode != 0) {
            located[i] = std::move(by_number[i]);
            continue;
        }
        for (auto& name : possible_names(content, i)) {
            if (folder.holds(name)) {
                located[i] = std::move(name);
                break;
            }
        }
    }
    return located;
}

}  // namespace

JournalRecord describe_journal(const std_fs::path& journal_file) {
    JournalRecord record;
    record.file = journal_file;
    const std::optional<journal::Content> content = read_journal(journal_file);
    if (!content) {
        record.damaged = true;
        return record;
    }
    record.folder = content->folder;
    // The clock may tick more coarsely than the nanoseconds in the journal, so the conversion has
    // to be explicit; any remainder is dropped.
    record.started = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(content->started_ns)));
    record.items = content->items.size();
    record.finished = content->renamed.has_value();
    record.renamed = content->renamed.value_or(0);
    record.undone = content->undone;
    // Without a 'D' record, the lock is what tells a run still at work from one that was
    // interrupted.
    record.in_use = !record.finished && fs::is_locked(journal_file);
    return record;
}

std::vector<JournalRecord> list_journals(const std_fs::path& journal_dir) {
    std::vector<JournalRecord> records;
    // With an error code, a folder that cannot be opened gives the end iterator, so the list is
    // simply empty.
    std::error_code ec;
    for (const auto& entry : std_fs::directory_iterator(journal_dir, ec)) {
        if (entry.path().extension() == ".journal") records.push_back(describe_journal(entry.path()));
    }
    // Names begin with the start time, so a damaged journal still sorts where its run began.
    std::sort(records.begin(), records.end(),
              [](const JournalRecord& a, const JournalRecord& b) { return a.file.filename() > b.file.filename(); });
    return records;
}

RenameResult restore_unfinished(const std_fs::path& journal_file, const RunOptions& options) {
    const std::optional<journal::Content> content = read_journal(journal_file);
    if (!content) return refusal("恢复日志已损坏，无法使用：" + utf8_from_path(journal_file.filename()));
    if (content->renamed || content->undone) return refusal("这次重命名已经结束，无需恢复：" + content->folder);
    if (fs::is_locked(journal_file)) return refusal("这次重命名仍在另一个窗口中进行：" + content->folder);
    const std_fs::path folder = path_from_utf8(content->folder);
    std::vector<RenamePair> pairs;
    RenameResult missing;
    {
        const fs::FolderAccess access(folder);
        const std::vector<std::optional<std::string>> located = locate_items(access, *content);
        // An item already under its old name yields neither a pair nor an error. With one item at
        // its old name, one at its temporary name and one nowhere, there is one pair to rename and
        // one missing item.
        for (std::uint32_t i = 0; i < content->items.size(); ++i) {
            const std::string& old_name = content->items[i].old_name;
            if (!located[i]) {
                ++missing.fail;
                missing.errors.push_back(old_name + "：找不到该项目，可能已被其他程序移动或删除");
            } else if (*located[i] != old_name) {
                pairs.push_back({*located[i], old_name});
            }
        }
    }
    // Only the journal folder is cleared; the caller's progress and cancel callbacks still reach
    // the rename.
    RunOptions unjournaled = options;
    unjournaled.journal_dir.clear();
    RenameResult result =
        execute_two_phase_rename(folder, pairs, ConflictMode::strict, AutoSuffixMode::space_paren, unjournaled);
    // Returning before the mark keeps the journal open to another restore.
    if (result.cancelled) return result;
    result.fail += missing.fail;
    result.errors.insert(result.errors.end(), missing.errors.begin(), missing.errors.end());
    mark_undone(journal_file);
    return result;
}

RenameResult undo_run(const std_fs::path& journal_file, const RunOptions& options) {
    const std::optional<journal::Content> content = read_journal(journal_file);
    if (!content) return refusal("恢复日志已损坏，无法使用：" + utf8_from_path(journal_file.filename()));
    if (!content->renamed) return refusal("这次重命名没有完成，无法撤销：" + content->folder);
    if (content->undone) return refusal("这次重命名已经撤销：" + content->folder);
    std::vector<RenamePair> pairs;
    for (std::uint32_t i = 0; i < content->items.size(); ++i) {
        // Only items that reached their final name are taken back. If the second of three was kept
        // out of the final pass and the third returned, just the first makes a pair.
        if (!content->final_pass_begun || !content->enters_final_pass[i] || content->returned.contains(i)) continue;
        pairs.push_back({content->items[i].final_name, content->items[i].old_name});
    }
    RenameResult result = execute_two_phase_rename(path_from_utf8(content->folder), pairs, ConflictMode::strict,
                                                   AutoSuffixMode::space_paren, options);
    if (!result.cancelled) mark_undone(journal_file);
    return result;
}

}  // namespace engine
