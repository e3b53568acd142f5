/*
 * Reads the journals of rename runs and takes runs back. The queries describe journals from their
 * summaries, pick out the runs left pending and survey where their items are now. Restoring and
 * undoing both go through take_back, which locks and reads the journal, locates the items, moves
 * them through run::execute as a journaled run of its own, and marks the old journal undone once
 * nothing is left to do. Since a take-back can be interrupted too, its journal names the one it
 * takes back, and pending_of and restore_unfinished follow that link.
 */
#include "engine/journal/journal.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/fs/file_system.h"
#include "engine/names/temporary_names.h"
#include "engine/text/path_text.h"
#include "fs/durable_file.h"
#include "journal/item_location.h"
#include "journal/journal_files.h"
#include "journal/journal_format.h"
#include "journal/run_standing.h"
#include "rename/execution.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

std::optional<journal::Content> read_journal(const std_fs::path& file) {
    const std::optional<std::string> bytes = fs::read_whole_file(file);
    if (!bytes) return std::nullopt;
    return journal::parse(*bytes);
}

// The cast drops what is finer than the clock's tick: with a tick of 100 ns, 1,234 ns becomes
// 1,200 ns.
std::chrono::system_clock::time_point time_of(std::int64_t ns) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(ns)));
}

JournalRecord record_of(const std_fs::path& file, const std::optional<journal::Summary>& summary) {
    JournalRecord record;
    record.file = file;
    // A journal without a readable summary yields a record holding just its path and the damaged
    // mark.
    if (!summary) {
        record.damaged = true;
        return record;
    }
    const journal::Header& header = summary->header;
    record.kind = header.kind;
    record.folder = header.folder;
    record.started = time_of(header.started_ns);
    record.items = header.items;
    record.finished = summary->done.has_value();
    record.renamed = summary->done ? summary->done->renamed : 0;
    record.failed = summary->done ? summary->done->failed : 0;
    record.undone = summary->undone;
    // The lock is tested only for a journal with no ending record, where it tells a run still
    // going on from an interrupted one.
    record.in_use = !record.finished && !record.undone && fs::is_locked(file);
    if (!header.takes_back.empty()) record.takes_back = file.parent_path() / path_from_utf8(header.takes_back);
    // With neither `done` nor `undone` set, has_ended can be true only because the run this
    // journal takes back has itself been marked undone.
    record.superseded = !record.finished && !record.undone && has_ended(file.parent_path(), *summary);
    // A journal that may be acted on is read whole once, so that damage behind its header is known before
    // anyone relies on it. Such journals are few: most runs end.
    if (record.unfinished() && !read_journal(file)) record.damaged = true;
    return record;
}

// The absolute, lexically normal form of a path, to compare folders given in different spellings.
std_fs::path normal_form(const std_fs::path& path) {
    std::error_code ec;
    const std_fs::path absolute = is_absolute_path(path) ? path : std_fs::absolute(path, ec);
    std_fs::path normal = (ec ? path : absolute).lexically_normal();
    // A trailing separator leaves an empty last component, which would make equal folders differ:
    // "/data/x/../y/" normalises to "/data/y/" and is cut to "/data/y". The root keeps its
    // separator.
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

bool lies_inside(const std_fs::path& inner, const std_fs::path& outer) {
    // Compares whole components, so "/a/bc" does not lie inside "/a/b". A path does not lie inside
    // itself, as `inner` must go on after `outer` ends.
    const auto [end, at] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end() && at != inner.end();
}

// `restore` is for a run whose journal has no `done` record, `undo` for one that has it; take_back
// refuses the wrong pairing.
enum class Way { restore, undo };

TakeBack refused(TakeBack::Refusal refusal, std::string folder = {}) {
    TakeBack back;
    back.refusal = refusal;
    back.folder = std::move(folder);
    return back;
}

// Adds to `back` an item that cannot be taken back, with its reason.
void add_unmoved(TakeBack& back, std::string current, std::string old_name, Reason reason) {
    // Appends to pairs and result.items together, because a failure is recorded as an index valid
    // in both.
    back.pairs.push_back({std::move(current), std::move(old_name)});
    ItemRecord& record = back.result.items.emplace_back();
    record.reason = reason;
    ++back.result.fail;
    back.result.failures.push_back(static_cast<std::uint32_t>(back.pairs.size() - 1));
}

TakeBack take_back(const std_fs::path& journal_file, Way way, const RunOptions& options) {
    // Held for the whole take-back: a second restore, or the run itself still going on, is refused.
    const std::optional<fs::FileLock> lock = fs::FileLock::acquire(journal_file);
    const std::optional<journal::Content> content = read_journal(journal_file);
    if (!content) return refused(TakeBack::Refusal::damaged, utf8_from_path(journal_file.filename()));
    const std::string& folder_text = content->header.folder;
    if (!lock) return refused(TakeBack::Refusal::in_use, folder_text);
    if (way == Way::restore && (content->done || content->undone))
        return refused(TakeBack::Refusal::already_ended, folder_text);
    if (way == Way::undo && !content->done) return refused(TakeBack::Refusal::not_finished, folder_text);
    if (way == Way::undo && content->undone) return refused(TakeBack::Refusal::already_undone, folder_text);

    const std_fs::path folder = path_from_utf8(folder_text);
    TakeBack back;
    back.folder = folder_text;
    back.journal = journal_file;
    run::Policy policy;
    policy.kind = way == Way::undo ? RunKind::undo : RunKind::restore;
    policy.takes_back = utf8_from_path(journal_file.filename());
    policy.names_existed = true;
    std::vector<RenamePair> moving;
    std::vector<std::pair<RenamePair, Reason>> unmoved;
    {
        // The folder access lives only in this block and is gone before run::execute works on the
        // folder.
        const fs::FolderAccess access(folder);
        const Located located = locate_items(access, *content);
        if (located.match == FolderMatch::missing) return refused(TakeBack::Refusal::folder_missing, folder_text);
        if (located.match == FolderMatch::other) return refused(TakeBack::Refusal::other_folder, folder_text);
        for (std::uint32_t i = 0; i < content->items.size(); ++i) {
            const std::string& target = target_of(*content, i);
            const std::optional<std::string>& now = located.names[i];
            if (!now) {
                unmoved.push_back({{target, target}, Reason::not_found});
            } else if (*now == target) {
                // The item already has the name it should get back, so it appears in neither the
                // pairs nor the counts.
                continue;
            } else if (way == Way::undo && !stands_where_left(*content, i, *now)) {
                // Only an undo checks that the item still stands where the run left it. A restore
                // moves whatever locate_items found.
                unmoved.push_back({{*now, target}, Reason::changed_since});
            } else {
                moving.push_back({*now, target});
                // Must grow in step with `moving`: one flag per pair, telling whether the item
                // comes out from under a temporary name.
                policy.surfacing.push_back(is_temporary_name(*now));
            }
        }
    }
    RunOptions journaled = options;
    // `takes_back` holds a bare file name, which record_of and has_ended look up beside the
    // journal that names it. The new journal therefore has to go into the same folder as the old
    // one.
    journaled.journal_dir = journal_file.parent_path();
    journaled.kind = policy.kind;
    back.result = run::execute(folder, moving, ConflictMode::strict, AutoSuffixMode::space_paren, journaled, policy);
    back.pairs = std::move(moving);
    // The unmoved items go in after the executed pairs, so that the indices in the result still
    // match: with three pairs moved, the first unmoved item becomes index 3 in both lists.
    for (auto& [pair, reason] : unmoved) add_unmoved(back, std::move(pair.old_name), std::move(pair.new_name), reason);
    // Returning before the undone record is written leaves the old journal open for another
    // attempt.
    if (back.result.cancelled || back.result.journal_error) return back;

    bool hidden = false;
    bool moves_failed = false;
    for (std::size_t i = 0; i < back.pairs.size(); ++i) {
        const ItemRecord& r = back.result.items[i];
        // Items that were gone or had changed do not keep the journal open; an undo with one item
        // not found and the others moved still counts as over.
        if (r.reason == Reason::not_found || r.reason == Reason::changed_since) continue;
        hidden = hidden || is_temporary_name(rest_name_of(back.pairs, back.result, i));
        moves_failed = moves_failed || r.failed();
    }
    // A restore is over once nothing is hidden; an undo that could not move an item can be tried again.
    const bool over = way == Way::restore ? !hidden : !hidden && !moves_failed;
    if (over) (void)fs::append_durably(journal_file, journal::undone_record());
    return back;
}

// The run an interrupted journal stands for: itself, or, for a restore or an undo, the run it took back.
std::optional<PendingRun> pending_of(const JournalRecord& record) {
    if (!record.unfinished()) return std::nullopt;
    // An ordinary run stands for itself, and so does a take-back whose original journal is
    // damaged, since nothing can be learnt from that one.
    if (record.takes_back.empty()) return PendingRun{record, false};
    const JournalRecord taken_back = describe_journal(record.takes_back);
    if (taken_back.damaged) return PendingRun{record, false};
    // Nothing is pending if the original run has already been taken back, or if its journal is
    // locked at this moment.
    if (taken_back.undone || taken_back.in_use) return std::nullopt;
    return PendingRun{taken_back, taken_back.finished};
}

}  // namespace

JournalRecord describe_journal(const std_fs::path& journal_file) {
    return record_of(journal_file, summary_of(journal_file));
}

std::vector<JournalRecord> list_journals(const std_fs::path& journal_dir) {
    std::vector<JournalRecord> records;
    const std::vector<std_fs::path> files = journal_files(journal_dir);
    records.reserve(files.size());
    // Walks the sorted files from last to first. The index is tested before it is decremented, so
    // the unsigned value never wraps inside the loop: three files give 2, 1, 0.
    for (std::size_t i = files.size(); i-- > 0;) records.push_back(describe_journal(files[i]));
    return records;
}

void remove_journal_leftovers(const std_fs::path& journal_dir) { fs::remove_abandoned_partials(journal_dir); }

Survey survey_run(const std_fs::path& journal_file) {
    Survey survey;
    const std::optional<journal::Content> content = read_journal(journal_file);
    if (!content) return survey;
    const fs::FolderAccess access(path_from_utf8(content->header.folder));
    const Located located = locate_items(access, *content);
    // For a missing or different folder the counts stay at their defaults, and there are no
    // located names to index.
    switch (located.match) {
        case FolderMatch::same: survey.folder = FolderState::same; break;
        case FolderMatch::renumbered: survey.folder = FolderState::renumbered; break;
        case FolderMatch::missing: survey.folder = FolderState::missing; return survey;
        case FolderMatch::other: survey.folder = FolderState::other; return survey;
    }
    for (std::uint32_t i = 0; i < content->items.size(); ++i) {
        const std::optional<std::string>& now = located.names[i];
        const journal::PlannedItem& item = content->items[i];
        if (!now) {
            // The order of these tests matters, as each item is counted once, under the first that
            // fits. The old name gets as far as the `under_new` test only when target_of gives
            // another name.
            ++survey.not_found;
        } else if (is_temporary_name(*now)) {
            ++survey.under_temporary;
        } else if (*now == target_of(*content, i)) {
            ++survey.under_old;
        } else if (*now == item.final_name || *now == item.old_name) {
            ++survey.under_new;
        } else {
            ++survey.elsewhere;
        }
    }
    return survey;
}

std::vector<PendingRun> pending_runs(const std_fs::path& journal_dir) {
    std::vector<PendingRun> pending;
    std::set<std_fs::path> offered;
    for (const JournalRecord& record : list_journals(journal_dir)) {
        std::optional<PendingRun> run = pending_of(record);
        // An interrupted run and an interrupted restore of it both lead to the same journal file,
        // which is offered once, at the place where it first turns up.
        if (run && offered.insert(run->run.file).second) pending.push_back(std::move(*run));
    }
    return pending;
}

std::optional<PendingRun> pending_run_on(const std_fs::path& journal_dir, const std_fs::path& folder) {
    const std_fs::path wanted = normal_form(folder);
    const std::optional<fs::FileIdentity> wanted_identity = fs::FolderAccess(folder).identity();
    for (PendingRun& run : pending_runs(journal_dir)) {
        const std::optional<journal::Summary> summary = summary_of(run.run.file);
        const std_fs::path run_folder = normal_form(path_from_utf8(run.run.folder));
        // With both identities known, equal ones are enough. If they differ, the same path still
        // counts unless the survey finds another folder there, which covers a volume whose numbers
        // changed. Without both identities, the paths alone decide.
        const bool same_folder =
            summary && summary->header.folder_identity.known() && wanted_identity
                ? summary->header.folder_identity == *wanted_identity ||
                      (run_folder == wanted && survey_run(run.run.file).folder != FolderState::other)
                : run_folder == wanted;
        // Folders around the run's own match too: a run on "/p/photos" is found for
        // "/p/photos/2020" at any depth below, and for its direct parent "/p", but not for "/".
        if (same_folder || lies_inside(wanted, run_folder) || run_folder.parent_path() == wanted) return std::move(run);
    }
    return std::nullopt;
}

TakeBack restore_unfinished(const std_fs::path& journal_file, const RunOptions& options) {
    // An interrupted restore or undo is finished by taking back the run it was taking back.
    const JournalRecord record = describe_journal(journal_file);
    if (!record.takes_back.empty() && !record.finished && !record.undone) {
        const JournalRecord taken_back = describe_journal(record.takes_back);
        if (!taken_back.damaged) {
            // The original's own state picks the way: if it finished, this was an undo and is
            // repeated as one, because take_back refuses to restore a finished run.
            return take_back(record.takes_back, taken_back.finished ? Way::undo : Way::restore, options);
        }
    }
    return take_back(journal_file, Way::restore, options);
}

TakeBack undo_run(const std_fs::path& journal_file, const RunOptions& options) {
    return take_back(journal_file, Way::undo, options);
}

// Moves no file. The undone record alone closes the journal, after which take_back refuses a
// restore as already ended.
void give_up_restoring(const std_fs::path& journal_file) {
    (void)fs::append_durably(journal_file, journal::undone_record());
}

}  // namespace engine
