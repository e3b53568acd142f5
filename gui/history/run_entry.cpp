/*
 * Builds the list of past runs by reducing two kinds of record, journals and copy records, to one
 * entry type and sorting them together by file name. The file name also supplies the start time
 * where the record gives none that can be used. Damaged records stay in the list, with whatever
 * can still be told of them.
 */
#include "gui/history/run_entry.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/copies/copy_record.h"
#include "engine/journal/journal.h"

namespace history {
namespace {

// Journals and copy records are named by the time their run began, in nanoseconds, zero-padded: what a
// damaged one still tells, and the order to list them in.
std::chrono::system_clock::time_point time_from_name(const std::filesystem::path& file) {
    // The leading digits are read as nanoseconds since the epoch: a name starting
    // 00000000001500000000 gives 1.5 seconds after it. A name that starts with no number gives the
    // epoch itself.
    const std::string name = file.filename().string();
    std::int64_t ns = 0;
    // A name that is no run's tells no time (digits past what a time can be included).
    const auto [end, error] = std::from_chars(name.data(), name.data() + std::min<std::size_t>(name.size(), 20), ns);
    if (error != std::errc()) ns = 0;
    // The cast is needed because the system clock may tick more coarsely than nanoseconds; the
    // remainder is cut off.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(ns)));
}

// The order of the tests decides where several flags hold: a run both finished and undone reads as
// undone, and one still being written reads as in use rather than as interrupted.
RunState state_of(const engine::JournalRecord& record) {
    if (record.damaged) return RunState::damaged;
    if (record.in_use) return RunState::in_use;
    if (record.undone) return RunState::undone;
    if (record.finished) return RunState::finished;
    return RunState::unfinished;
}

RunEntry entry_of(const engine::JournalRecord& record) {
    RunEntry entry;
    entry.file = record.file;
    entry.page = page_of(record.kind);
    entry.state = state_of(record);
    entry.started = record.damaged ? time_from_name(record.file) : record.started;
    entry.folder = record.folder;
    entry.items = record.items;
    // Follows the record's flag, not the state above, so a finished run that was undone later
    // still has its counts.
    entry.counted = record.finished;
    entry.succeeded = record.renamed;
    entry.failed = record.failed;
    entry.takes_back = record.takes_back;
    entry.superseded = record.superseded;
    return entry;
}

RunEntry entry_of(const engine::CopyRecordSummary& record) {
    RunEntry entry;
    entry.file = record.file;
    entry.page = RunPage::copy;
    entry.started = time_from_name(record.file);
    // A damaged record keeps the entry's defaults: state damaged, no folders, no items and
    // `counted` false.
    if (record.damaged) return entry;
    entry.state = record.undone ? RunState::undone : RunState::finished;
    entry.folder = record.pass.output_folder;
    entry.source_folder = record.pass.source_folder;
    // Failed copies are items too: 8 copied and 2 failed make 10.
    entry.items = record.pass.copied + record.pass.failed;
    entry.counted = true;
    entry.succeeded = record.pass.copied;
    entry.failed = record.pass.failed;
    return entry;
}

}  // namespace

// No kind leads to RunPage::copy, which only copy records get. A value outside the enumerators
// falls back to the plain rename page.
RunPage page_of(engine::RunKind kind) {
    switch (kind) {
        case engine::RunKind::rename: return RunPage::rename;
        case engine::RunKind::numbering: return RunPage::numbering;
        case engine::RunKind::text_removal: return RunPage::text_removal;
        case engine::RunKind::random: return RunPage::random;
        case engine::RunKind::workbook: return RunPage::workbook;
        case engine::RunKind::restore: return RunPage::restore;
        case engine::RunKind::undo: return RunPage::undo;
    }
    return RunPage::rename;
}

std::vector<RunEntry> list_runs(const std::filesystem::path& journal_dir) {
    std::vector<RunEntry> entries;
    for (const engine::JournalRecord& record : engine::list_journals(journal_dir)) entries.push_back(entry_of(record));
    for (const engine::CopyRecordSummary& record : engine::list_copy_records(journal_dir))
        entries.push_back(entry_of(record));
    // Names compare as text, which is the order of time only because they are zero-padded: "10"
    // sorts before "9", but "09" before "10". Only the last path component is compared.
    std::sort(entries.begin(), entries.end(),
              [](const RunEntry& a, const RunEntry& b) { return a.file.filename() > b.file.filename(); });
    return entries;
}

}  // namespace history
