#include "pages/numbering/photo_date_reader.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include "engine/text/path_text.h"
#include "gui/helper_program.h"
#include "gui/qt_text.h"
#include "gui/work_progress.h"
#include "photo_dates/date_answer.h"

namespace {

constexpr int poll_ms = 50;
// Paths handed over ahead of the answers: enough that the helper never waits for the next one, few
// enough that a cancel or a lost helper leaves little written in vain.
constexpr std::size_t paths_ahead = 64;

constexpr const char* missing_helper_text =
    QT_TRANSLATE_NOOP("PhotoDateReader", "找不到读取程序 read_photo_dates，请重新安装本程序");
constexpr const char* helper_not_starting_text =
    QT_TRANSLATE_NOOP("PhotoDateReader", "无法启动读取程序 read_photo_dates，请重新安装本程序");

// The helper cannot be used: `text` said in the language of the translators installed now.
PhotoDatesUnavailable unavailable(const char* text) {
    return PhotoDatesUnavailable(utf8_from_qstring(QCoreApplication::translate("PhotoDateReader", text)));
}

void end(QProcess& process) {
    process.kill();
    process.waitForFinished(-1);
}

enum class HelperEnd { all_answered, lost };

// Runs one helper on paths[next] and those after it, handing each answer to `answer` in order and moving
// `next` on. Returns once every path is answered, or once the helper is lost (it died, said something
// that is no answer, or stayed silent past `timeout`): paths[next] is then the file it was at.
HelperEnd run_helper(const QString& helper, std::span<const std::string> paths, std::size_t& next,
                     std::chrono::milliseconds timeout, WorkProgress& progress,
                     const std::function<void(std::optional<std::int64_t>)>& answer) {
    QProcess process;
    process.setProgram(helper);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) throw unavailable(helper_not_starting_text);

    bool ready = false;
    bool ended = false;
    std::size_t sent = next;
    std::string output;
    QDeadlineTimer deadline(timeout);
    const auto lost = [&] {
        end(process);
        // A helper that never got as far as its first file is broken, not beaten by a file.
        if (!ready) throw unavailable(helper_not_starting_text);
        return HelperEnd::lost;
    };
    while (true) {
        for (; ready && !ended && sent < paths.size() && sent - next < paths_ahead; ++sent) {
            QByteArray path(paths[sent].data(), static_cast<qsizetype>(paths[sent].size()));
            path.append('\0');
            process.write(path);
        }
        process.waitForReadyRead(poll_ms);
        const QByteArray got = process.readAllStandardOutput();
        output.append(got.constData(), static_cast<std::size_t>(got.size()));
        std::size_t line_start = 0;
        for (std::size_t line_end; (line_end = output.find('\n', line_start)) != std::string::npos;
             line_start = line_end + 1) {
            const std::string_view line(output.data() + line_start, line_end - line_start);
            if (!ready) {
                if (line != photo_dates::ready_line) return lost();
                ready = true;
            } else {
                const std::optional<photo_dates::Answer> parsed = photo_dates::parse_answer_line(line);
                if (!parsed || next >= sent) return lost();
                answer(parsed->date_taken);
                ++next;
            }
            deadline = QDeadlineTimer(timeout);
        }
        output.erase(0, line_start);
        if (ready && next == paths.size()) {
            process.closeWriteChannel();
            if (!process.waitForFinished(poll_ms)) end(process);
            return HelperEnd::all_answered;
        }
        if (progress.cancel_requested()) {
            end(process);
            throw PhotoDatesCancelled();
        }
        // Once ended, its last answers are all in QProcess's buffer: one more pass takes them.
        if (ended) return lost();
        ended = process.state() == QProcess::NotRunning;
        if (!ended && deadline.hasExpired()) return lost();
    }
}

// What one helper thread made of its share of a batch.
struct Share {
    std::span<const std::string> paths;
    // One per path; only the first `read` of them are filled in.
    std::vector<std::optional<std::int64_t>> dates;
    std::size_t read = 0;
    std::size_t helpers_lost = 0;
    std::exception_ptr failure;
};

// Reads a share through helpers, one after another: a file that ends a helper counts as one without a
// date (asking again would only end another helper on it), and the next helper goes on after it.
void read_share(Share& share, const QString& helper, std::chrono::milliseconds timeout, WorkProgress& progress,
                std::atomic<std::size_t>& done, std::size_t total) {
    share.dates.resize(share.paths.size());
    try {
        std::size_t& next = share.read;
        while (next < share.paths.size()) {
            const HelperEnd how =
                run_helper(helper, share.paths, next, timeout, progress, [&](std::optional<std::int64_t> date) {
                    share.dates[next] = date;
                    progress.report(done.fetch_add(1) + 1, total);
                });
            if (how == HelperEnd::lost) {
                ++share.helpers_lost;
                ++next;
                progress.report(done.fetch_add(1) + 1, total);
            }
        }
    } catch (...) {
        share.failure = std::current_exception();
    }
}

// Helpers that read side by side: a helper spends most of its time in exiv2's parsing, which cores share
// out, and reading files side by side also keeps the disk busier when they are not in the page cache.
std::size_t helpers_for(std::size_t paths) {
    constexpr std::size_t most = 4;
    // A helper starts in a few milliseconds; fewer files than this would not win that back.
    constexpr std::size_t paths_per_helper = 256;
    const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>((paths + paths_per_helper - 1) / paths_per_helper, 1, std::min(most, cores));
}

}  // namespace

QString find_read_photo_dates() {
    return find_helper_program("FILE_RENAMER_READ_PHOTO_DATES", QStringLiteral("read_photo_dates"),
                               QStringLiteral(READ_PHOTO_DATES_FROM_PROGRAM));
}

std::size_t PhotoDateReader::FileKeyHash::operator()(const FileKey& key) const {
    std::size_t h = std::hash<std::uint64_t>()(key.identity.number);
    for (const std::uint64_t part : {key.identity.device, key.size, static_cast<std::uint64_t>(key.modified_ns)}) {
        h ^= std::hash<std::uint64_t>()(part) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

PhotoDateReader::PhotoDateReader(QString helper, std::chrono::milliseconds file_timeout)
    : helper_(std::move(helper)), file_timeout_(file_timeout) {}

std::vector<std::optional<std::int64_t>> PhotoDateReader::dates_taken(const std::filesystem::path& folder,
                                                                      const std::vector<engine::ListedItem>& items,
                                                                      WorkProgress& progress) {
    // Each file that is not known yet is read once, however many of the items name it (hard links).
    std::vector<std::string> paths;
    std::vector<FileKey> keys_of_paths;
    std::unordered_map<FileKey, std::size_t, FileKeyHash> path_of_key;
    std::size_t known = 0;
    for (const auto& item : items) {
        if (item.kind != engine::TargetKind::file) {
            ++known;
            continue;
        }
        const FileKey key{item.identity, item.size, item.modified_ns};
        if (cache_.contains(key)) {
            ++known;
        } else if (path_of_key.emplace(key, paths.size()).second) {
            paths.push_back(engine::utf8_from_path(folder / engine::path_from_utf8(item.name)));
            keys_of_paths.push_back(key);
        }
    }
    progress.report(known, items.size());
    if (progress.cancel_requested()) throw PhotoDatesCancelled();

    if (!paths.empty() && helper_.isEmpty()) throw unavailable(missing_helper_text);
    const std::size_t helpers = paths.empty() ? 0 : helpers_for(paths.size());
    std::vector<Share> shares(helpers);
    const std::span<const std::string> all(paths);
    for (std::size_t k = 0; k < helpers; ++k) {
        const std::size_t begin = paths.size() * k / helpers;
        shares[k].paths = all.subspan(begin, paths.size() * (k + 1) / helpers - begin);
    }
    std::atomic<std::size_t> done{known};
    {
        std::vector<std::jthread> threads;
        threads.reserve(shares.size());
        for (auto& share : shares) {
            threads.emplace_back([&] { read_share(share, helper_, file_timeout_, progress, done, items.size()); });
        }
    }
    // What was read is kept even when the reading as a whole failed or was cancelled.
    std::size_t first = 0;
    for (const auto& share : shares) {
        for (std::size_t i = 0; i < share.read; ++i) cache_[keys_of_paths[first + i]] = share.dates[i];
        first += share.paths.size();
        files_read_ += share.read;
        helpers_lost_ += share.helpers_lost;
    }
    for (const auto& share : shares) {
        if (share.failure) std::rethrow_exception(share.failure);
    }

    std::vector<std::optional<std::int64_t>> dates(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != engine::TargetKind::file) continue;
        dates[i] = cache_.at({items[i].identity, items[i].size, items[i].modified_ns});
    }
    progress.report(items.size(), items.size());
    return dates;
}
