/*
 * Lists, summarises and prunes the journals in a folder. The listing is sorted by path, and
 * drop_old_journals relies on that order when it walks from the last file back and keeps files
 * while the limits allow. Which files may go depends on has_ended, which can follow a take-back's
 * link to a second journal.
 */
#include "journal/journal_files.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/text/path_text.h"
#include "fs/durable_file.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

}  // namespace

std::vector<std_fs::path> journal_files(const std_fs::path& dir) {
    std::vector<std_fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, since the error goes into `ec`.
    for (const auto& entry : std_fs::directory_iterator(dir, ec)) {
        const std_fs::path& path = entry.path();
        if (path.extension() == journal_extension && !utf8_from_path(path.filename()).starts_with('.'))
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<journal::Summary> summary_of(const std_fs::path& file) {
    const std::optional<fs::FileEnds> ends =
        fs::read_file_ends(file, journal::summary_head_bytes, journal::summary_tail_bytes);
    if (!ends) return std::nullopt;
    // Journals with this opening are read and parsed whole; for the others the head and tail are
    // enough.
    if (std::string_view(ends->head).starts_with(journal::first_magic)) {
        const std::optional<std::string> bytes = fs::read_whole_file(file);
        const std::optional<journal::Content> content = bytes ? journal::parse(*bytes) : std::nullopt;
        if (!content) return std::nullopt;
        return journal::Summary{content->header, content->done, content->undone};
    }
    return journal::summarize(ends->head, ends->tail);
}

bool has_ended(const std_fs::path& dir, const journal::Summary& summary) {
    if (summary.undone || summary.done) return true;
    if (summary.header.takes_back.empty()) return false;
    const std::optional<journal::Summary> taken_back = summary_of(dir / path_from_utf8(summary.header.takes_back));
    // If the original cannot be summarised, the take-back counts as not ended.
    return taken_back && taken_back->undone;
}

void drop_old_journals(const std_fs::path& dir, JournalLimits limits) {
    std::vector<std_fs::path> files = journal_files(dir);
    std::vector<std::optional<journal::Summary>> summaries;
    summaries.reserve(files.size());
    std::set<std::string> needed;
    for (const auto& file : files) {
        summaries.push_back(summary_of(file));
        const auto& s = summaries.back();
        // An unfinished take-back still needs the journal it names, even if that run has ended.
        if (s && !has_ended(dir, *s) && !s->header.takes_back.empty()) needed.insert(s->header.takes_back);
    }
    // Room for the journal about to be written.
    std::size_t kept = 1;
    std::uint64_t bytes = 0;
    std::error_code ec;
    for (std::size_t i = files.size(); i-- > 0;) {
        const auto& s = summaries[i];
        const bool must_stay = s && (!has_ended(dir, *s) || needed.contains(utf8_from_path(files[i].filename())));
        const std::uint64_t size = std_fs::file_size(files[i], ec);
        // Journals that must stay are kept beyond the limits but still use them up. With
        // limits.count = 3 and none of them, at most two files stay, because `kept` starts at 1. A
        // journal without a summary is not protected.
        if (must_stay || (kept < limits.count && bytes + size <= limits.bytes)) {
            ++kept;
            bytes += ec ? 0 : size;
            continue;
        }
        std_fs::remove(files[i], ec);
    }
}

}  // namespace engine
