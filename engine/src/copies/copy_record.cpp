/*
 * Stores each copy pass as one file in the journal folder and reads such files back, leaving the
 * byte layout to copy_format. Writing first thins out the older records, then streams the magic,
 * the header and the entries in batches into a DurableLog. A listing reads just the two ends of
 * each file, while read_copy_record takes in the whole of it. Marking a pass undone rewrites
 * nothing: it appends one more record, which both ways of reading look for.
 */
#include "engine/copies/copy_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "copies/copy_record_format.h"
#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "fs/durable_file.h"
#include "journal/run_journal.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

// The records of `dir`, oldest first: their names begin with the zero-padded time their pass began.
std::vector<std_fs::path> record_files(const std_fs::path& dir) {
    // When the folder cannot be opened the loop has nothing to visit, so a missing folder gives an
    // empty list, not an error.
    std::vector<std_fs::path> files;
    std::error_code ec;
    for (const auto& entry : std_fs::directory_iterator(dir, ec)) {
        const std_fs::path& path = entry.path();
        if (path.extension() == copy_record_extension && !utf8_from_path(path.filename()).starts_with('.'))
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string record_name(const CopyPass& pass) {
    const auto started_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(pass.started.time_since_epoch()).count();
    // The largest signed 64-bit number has 19 digits, so a width of 20 lets plain text order stand
    // for time order; a start of 5 ns gives nineteen zeros, a 5 and the dash.
    char number[32];
    std::snprintf(number, sizeof number, "%020lld-", static_cast<long long>(started_ns));
    return number + fs::random_uuid_hex().substr(0, 8) + std::string(copy_record_extension);
}

// Keeps, beside the record about to be written, the newest records within the limits the journals keep.
// A record asks nothing of anyone later, so any of them may go.
void drop_old_records(const std_fs::path& dir) {
    const std::vector<std_fs::path> files = record_files(dir);
    // Starts at one to leave room for the coming record: with a limit of 50 files, at most 49 old
    // ones stay. The loop walks the sorted names backwards, so the newest claim the room first.
    std::size_t kept = 1;
    std::uint64_t bytes = 0;
    for (std::size_t i = files.size(); i-- > 0;) {
        std::error_code ec;
        const std::uint64_t size = std_fs::file_size(files[i], ec);
        if (kept < journals_kept && bytes + size <= journal_bytes_kept) {
            ++kept;
            bytes += ec ? 0 : size;
            continue;
        }
        std_fs::remove(files[i], ec);
    }
}

}  // namespace

std_fs::path write_copy_record(const std_fs::path& journal_dir, const CopyPass& pass,
                               const std::vector<CopyEntry>& entries, std::error_code& error) {
    error.clear();
    std_fs::create_directories(journal_dir, error);
    if (error) return {};
    drop_old_records(journal_dir);
    std::optional<fs::DurableLog> log = fs::DurableLog::create(
        journal_dir, record_name(pass),
        [&](const fs::DurableLog::Sink& sink) -> std::error_code {
            if (auto e = sink(copy_format::magic)) return e;
            if (auto e = sink(copy_format::header_record(pass))) return e;
            // 10,000 entries go out as records of 4096, 4096 and 1808; with no entries the file
            // ends after its header.
            for (std::size_t first = 0; first < entries.size(); first += copy_format::entries_per_record) {
                const std::size_t count = std::min(copy_format::entries_per_record, entries.size() - first);
                if (auto e = sink(copy_format::entries_record(entries.data() + first, count))) return e;
            }
            return {};
        },
        error);
    // The log is destroyed on return and its lock goes with it, since a copy record is complete
    // once written.
    return log ? log->file() : std_fs::path();
}

std::vector<CopyRecordSummary> list_copy_records(const std_fs::path& journal_dir) {
    const std::vector<std_fs::path> files = record_files(journal_dir);
    std::vector<CopyRecordSummary> records;
    records.reserve(files.size());
    for (std::size_t i = files.size(); i-- > 0;) records.push_back(describe_copy_record(files[i]));
    return records;
}

CopyRecordSummary describe_copy_record(const std_fs::path& file) {
    CopyRecordSummary summary;
    summary.file = file;
    const std::optional<fs::FileEnds> ends =
        fs::read_file_ends(file, copy_format::summary_head_bytes, copy_format::summary_tail_bytes);
    const std::optional<copy_format::Summary> read =
        ends ? copy_format::summarize(ends->head, ends->tail) : std::nullopt;
    // A file that cannot be read, or has no whole header, still yields a summary with its path, so
    // the list shows it as damaged instead of hiding it.
    if (!read) {
        summary.damaged = true;
        return summary;
    }
    summary.pass = read->pass;
    summary.undone = read->undone;
    return summary;
}

std::optional<CopyRecord> read_copy_record(const std_fs::path& file) {
    const std::optional<std::string> bytes = fs::read_whole_file(file);
    if (!bytes) return std::nullopt;
    std::optional<CopyRecord> record = copy_format::parse(*bytes);
    if (record) record->file = file;
    return record;
}

std::error_code mark_copies_undone(const std_fs::path& file) {
    return fs::append_durably(file, copy_format::undone_record());
}

}  // namespace engine
