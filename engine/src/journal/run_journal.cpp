#include "journal/run_journal.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdio>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "fs/uuid_source.h"
#include "journal/journal_files.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

// Zero-padded start time first, so that the names sort in the order the runs began.
std::string journal_name(std::int64_t started_ns) {
    char number[32];
    std::snprintf(number, sizeof number, "%020lld-", static_cast<long long>(started_ns));
    return number + fs::random_uuid_hex().substr(0, 8) + std::string(journal_extension);
}

// The folder as an absolute path, so that a restore started from anywhere finds the same folder. A path
// that is absolute already is kept as given: the Windows form `\\?\C:\...` is one, and the library's
// absolute() would prefix it with the current drive.
std::string absolute_folder(const std_fs::path& folder) {
    if (is_absolute_path(folder)) return utf8_from_path(folder);
    std::error_code ec;
    const std_fs::path absolute = std_fs::absolute(folder, ec);
    return utf8_from_path(ec ? folder : absolute.lexically_normal());
}

}  // namespace

RunJournal::RunJournal(std_fs::path journal_dir, const std_fs::path& folder, RunKind kind, std::string takes_back)
    : dir_(std::move(journal_dir)) {
    if (!enabled()) return;
    header_.kind = kind;
    header_.folder = absolute_folder(folder);
    header_.folder_identity = fs::FolderAccess(folder).identity().value_or(fs::FileIdentity{});
    header_.takes_back = std::move(takes_back);
}

std::error_code RunJournal::begin(std::size_t count, const std::function<journal::ItemView(std::size_t)>& item_at) {
    // Once per run, and only for a run that keeps a journal; an item is addressed by a 32-bit index.
    assert(enabled() && !log_ && count < UINT32_MAX);
    std::error_code ec;
    std_fs::create_directories(dir_, ec);
    if (ec) return ec;
    drop_old_journals(dir_, {journals_kept, journal_bytes_kept});
    header_.started_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    header_.items = static_cast<std::uint32_t>(count);
    const std::string name = journal_name(header_.started_ns);
    log_ = fs::DurableLog::create(
        dir_, name,
        [&](const fs::DurableLog::Sink& sink) -> std::error_code {
            if (auto e = sink(journal::magic)) return e;
            if (auto e = sink(journal::header_record(header_))) return e;
            std::string record;
            for (std::size_t first = 0; first < count; first += journal::items_per_record) {
                const std::size_t in_record = std::min<std::size_t>(journal::items_per_record, count - first);
                record.clear();
                journal::append_items_record(record, in_record, [&](std::size_t i) { return item_at(first + i); });
                if (auto e = sink(record)) return e;
            }
            return {};
        },
        ec);
    if (ec) return ec;
    file_ = log_->file();
    return {};
}

void RunJournal::final_pass_begins(const std::vector<std::uint32_t>& staying,
                                   const std::vector<std::pair<std::uint32_t, std::string_view>>& finals) {
    // An index past the plan would make a reader take the whole journal as damaged.
    assert(!log_ || std::all_of(staying.begin(), staying.end(), [&](std::uint32_t i) { return i < header_.items; }));
    assert(!log_ ||
           std::all_of(finals.begin(), finals.end(), [&](const auto& final) { return final.first < header_.items; }));
    append(journal::final_pass_record(staying, finals));
}

void RunJournal::returned(std::uint32_t index, std::string_view name) {
    assert(!log_ || index < header_.items);
    append(journal::returned_record(index, name));
}

void RunJournal::end(const std::vector<journal::Failure>& failures, journal::Counts counts, bool nothing_hidden) {
    if (!failures.empty()) append(journal::failures_record(failures));
    if (nothing_hidden) append(journal::done_record(counts));
    log_.reset();
}

// After a failed append nothing more is written: a record torn by a full disk is read as the cut-short end
// a crash leaves, but a whole record behind it would make the file read as damaged.
void RunJournal::append(const std::string& record) {
    if (!log_ || error_) return;
    error_ = log_->append(record);
}

}  // namespace engine
