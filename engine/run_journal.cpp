#include "engine/run_journal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/durable_file.h"
#include "engine/file_system.h"
#include "engine/journal_format.h"
#include "engine/path_text.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

constexpr std::string_view journal_extension = ".journal";

// Zero-padded start time first, so that the names sort in the order the runs began.
std::string journal_name(std::int64_t started_ns) {
    char number[32];
    std::snprintf(number, sizeof number, "%020lld-", static_cast<long long>(started_ns));
    return number + fs::random_uuid_hex().substr(0, 8) + std::string(journal_extension);
}

// Keeps the newest journals; an older one is kept too while it still holds the only way back from a crash.
void drop_old_journals(const std_fs::path& dir) {
    std::vector<std_fs::path> journals;
    std::error_code ec;
    for (const auto& entry : std_fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() == journal_extension) journals.push_back(entry.path());
    }
    if (journals.size() < journals_kept) return;
    std::sort(journals.begin(), journals.end());
    const std::size_t to_drop = journals.size() - (journals_kept - 1);
    for (std::size_t i = 0; i < to_drop; ++i) {
        const std::optional<std::string> bytes = fs::read_whole_file(journals[i]);
        const std::optional<journal::Content> content = bytes ? journal::parse(*bytes) : std::nullopt;
        if (content && !content->renamed && !content->undone) continue;
        std_fs::remove(journals[i], ec);
    }
}

}  // namespace

RunJournal::RunJournal(std_fs::path journal_dir, const std_fs::path& folder)
    : dir_(std::move(journal_dir)), folder_(utf8_from_path(folder)) {}

std::error_code RunJournal::begin(std::size_t count, const std::function<PlannedItemView(std::size_t)>& item_at) {
    std::error_code ec;
    std_fs::create_directories(dir_, ec);
    if (ec) return ec;
    drop_old_journals(dir_);
    const std::int64_t started_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string bytes(journal::magic);
    // Enough for names of usual length, so that the plan is written into one allocation.
    bytes.reserve(64 + folder_.size() + count * 128);
    journal::RecordWriter plan(bytes, 'P');
    plan.u64(static_cast<std::uint64_t>(started_ns)).bytes(folder_).u32(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const PlannedItemView item = item_at(i);
        plan.bytes(item.old_name).bytes(item.temp_name).bytes(item.final_name).u64(item.inode);
    }
    plan.finish();
    const std::string name = journal_name(started_ns);
    if ((ec = fs::create_file_durably(dir_, name, bytes))) return ec;
    file_ = dir_ / name;
    lock_ = fs::FileLock::acquire(file_);
    return {};
}

void RunJournal::final_pass_begins(const std::vector<std::uint32_t>& staying,
                                   const std::vector<std::pair<std::uint32_t, std::string_view>>& finals) {
    std::string bytes;
    journal::RecordWriter record(bytes, 'F');
    record.u32(static_cast<std::uint32_t>(staying.size()));
    for (const std::uint32_t index : staying) record.u32(index);
    record.u32(static_cast<std::uint32_t>(finals.size()));
    for (const auto& [index, name] : finals) record.u32(index).bytes(name);
    record.finish();
    append(bytes);
}

void RunJournal::returned(std::uint32_t index, std::string_view name) {
    std::string bytes;
    journal::RecordWriter(bytes, 'R').u32(index).bytes(name).finish();
    append(bytes);
}

void RunJournal::finished(std::uint32_t renamed) {
    std::string bytes;
    journal::RecordWriter(bytes, 'D').u32(renamed).finish();
    append(bytes);
    lock_.reset();
}

// Once the plan is on disk, a record that cannot be added leaves the journal saying less than happened;
// the run goes on, and a restore still finds each item by its file number wherever it is.
void RunJournal::append(const std::string& record) {
    if (!file_.empty()) (void)fs::append_durably(file_, record);
}

}  // namespace engine
