// What the window "重命名记录" costs with a full journal folder: 50 journals of 300,000 items each (one
// real journaled run on the temporary directory, its journal copied under the names of 49 earlier runs),
// opened, one run selected until its table is shown, and its items filtered as the user types. Uses the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTreeView>

#include "app/file_renamer_app.h"
#include "bench/bench_folder.h"
#include "engine/journal/journal.h"
#include "engine/journal/journal_items.h"
#include "engine/rename/rename_engine.h"
#include "gui/history/history_window.h"
#include "gui/history/item_filter.h"
#include "gui/history/item_table.h"
#include "gui/history/run_entry.h"
#include "tests/support/recording_dialogs.h"

namespace {

namespace std_fs = std::filesystem;

constexpr int items_per_run = 300'000;
constexpr int journal_count = 50;
// Odd, so that the median is a real sample: index 7 / 2 = 3 has three samples on either side.
constexpr int rounds = 7;

double milliseconds_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median of `rounds` runs of `work`, each after `prepare` (not timed).
double median_ms(
    const std::function<void()>& work, const std::function<void()>& prepare = [] {}) {
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        // Runs before the clock starts, so restoring the starting state does not count towards the
        // sample.
        prepare();
        samples.push_back(milliseconds_of(work));
    }
    // Only the middle position has to be right, so a full sort is not needed.
    std::nth_element(samples.begin(), samples.begin() + rounds / 2, samples.end());
    return samples[rounds / 2];
}

// Linux gives ru_maxrss in kilobytes. It is a high-water mark for the whole process and does not
// fall when memory is freed.
long peak_resident_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Pads the number to six digits, enough for every index below 300,000: ("IMG_", 12, ".JPG") gives
// IMG_000012.JPG. Anything beyond 63 bytes would be cut off by snprintf.
std::string numbered(const char* prefix, int i, const char* suffix) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%06d%s", prefix, i, suffix);
    return name;
}

// One real run of 300,000 photos, of which one in a hundred is refused for a name it may not take and one
// in a hundred for a name another entry holds, so that its journal carries failures as well as a plan.
std_fs::path journaled_run(const BenchFolder& folder, const std_fs::path& journals) {
    std::vector<std::string> names;
    std::vector<engine::RenamePair> pairs;
    // The extra hundredth is for the kept_ files pushed beside the photos: 300,000 + 3,000 names.
    names.reserve(items_per_run + items_per_run / 100);
    pairs.reserve(items_per_run);
    for (int i = 0; i < items_per_run; ++i) {
        names.push_back(numbered("IMG_", i, ".JPG"));
        std::string target = numbered("旅行_", i, ".JPG");
        // The slash is what makes the name unacceptable: bad/000001.JPG would point into a
        // subfolder.
        if (i % 100 == 1) target = numbered("bad/", i, ".JPG");
        if (i % 100 == 2) {
            target = numbered("kept_", i, ".JPG");
            // Puts the target into the folder as a file of its own. No pair renames it, so the
            // name stays held throughout the run.
            names.push_back(target);
        }
        // The source is normally the last name pushed, but a kept_ file pushed after it moves it
        // one back. For i = 2 the list ends in IMG_000002.JPG, kept_000002.JPG, so size - 2 picks
        // the photo.
        pairs.push_back({names[names.size() - (i % 100 == 2 ? 2 : 1)], target});
    }
    folder.fill(names);
    engine::RunOptions options;
    options.journal_dir = journals;
    options.kind = engine::RunKind::numbering;
    engine::RenameResult result;
    // Creating the files above is left out of this time; the result is declared outside the lambda
    // because the journal's path is needed afterwards.
    const double ms = milliseconds_of([&] {
        result = engine::execute_two_phase_rename(folder.path(), pairs, engine::ConflictMode::strict,
                                                  engine::AutoSuffixMode::space_paren, options);
    });
    std::printf("the run: %d items, %d renamed, %d failed, %.0f ms\n", items_per_run, result.ok, result.fail, ms);
    return result.journal_file;
}

// The 49 earlier runs: the journal under the names they would have, a minute apart.
void copy_as_earlier_runs(const std_fs::path& journal) {
    const std::string name = journal.filename().string();
    // The journal's name opens with its start time as 20 zero-padded digits, in nanoseconds, as
    // the one-minute step below shows. stoll drops the leading zeros and throws if no digits are
    // found.
    const long long started = std::stoll(name.substr(0, 20));
    // Counts from 1 because the original journal is the fiftieth; only 49 copies are made.
    for (int i = 1; i < journal_count; ++i) {
        char earlier[64];
        // Padding back to 20 digits keeps the order of the names equal to the order of the times.
        // For i = 2 the name carries a start 120,000,000,000 ns earlier and ends in
        // -00000002.journal.
        std::snprintf(earlier, sizeof earlier, "%020lld-%08d.journal", started - i * 60'000'000'000LL, i);
        std_fs::copy_file(journal, journal.parent_path() / earlier);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication is constructed, which is when Qt picks its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Sends QStandardPaths to test-only locations, so it is set before the application object is
    // built.
    QStandardPaths::setTestModeEnabled(true);
    const BenchFolder folder;
    const BenchFolder journals;
    const std_fs::path newest = journaled_run(folder, journals.path());
    copy_as_earlier_runs(newest);
    std::printf("journal folder: %d journals of %lld bytes each, in %s\n\n", journal_count,
                static_cast<long long>(std_fs::file_size(newest)), journals.path().c_str());

    std::printf("listing (headers and last records):  %8.1f ms\n",
                median_ms([&] { (void)history::list_runs(journals.path()); }));
    // The stages feed one another: the items left by the last round here become the table, and the
    // table left by the last round there feeds the filter.
    std::optional<engine::JournalItems> items;
    std::printf("reading one run's items:             %8.1f ms\n",
                median_ms([&] { items = engine::read_journal_items(newest); }));
    std::optional<history::ItemTable> table;
    std::printf("worded into the table's rows:        %8.1f ms\n",
                median_ms([&] { table = history::table_of(*items); }));
    // Nothing below reads the items again; dropping them keeps 300,000 of them from adding to the
    // memory of the later stages.
    items.reset();
    // Each round builds a filter and destroys it again, so both are in the time. The filter used
    // for matching is built separately below.
    std::printf("filter keys folded:                  %8.1f ms\n",
                median_ms([&] { (void)history::ItemFilter(*table); }));
    const history::ItemFilter filter(*table);
    // The row count comes from one more call outside the timing. Among the targets, 旅行_001200 to
    // 旅行_001299 contain this text, except 1201 and 1202, which were given bad/ and kept_ names: 98
    // in all.
    std::printf("filter, plain pass:                  %8.1f ms (\"旅行_0012\": %zu rows)\n",
                median_ms([&] { (void)filter.matching("旅行_0012"); }), filter.matching("旅行_0012").size());
    table.reset();

    QMainWindow window;
    FileRenamerApp app(&window);
    app.set_dialogs(std::make_unique<RecordingDialogs>());
    app.set_journal_folder(journals.path());
    window.show();
    // Handles the events of showing the window now, so that they do not fall into the first timed
    // round.
    QApplication::processEvents();
    std::printf("\nthrough the window, until painted:\n");
    std::printf("opening the list of %d runs:         %8.1f ms\n", journal_count, median_ms([&] {
                    app.show_history();
                    // Inside the timed work on purpose: layout and painting are queued as events,
                    // and without this call only the queuing would be measured.
                    QApplication::processEvents();
                }));
    HistoryWindow& history = *app.history_window();
    const std::vector<history::RunEntry> runs = history::list_runs(journals.path());
    int which = 0;
    // Another run each round, so that every selection reads its journal anew.
    std::printf("selecting a run of %d items:      %8.1f ms\n", items_per_run, median_ms([&] {
                    // Seven rounds select runs 0 to 6; the modulo would only matter with more
                    // rounds than journals. The last one stays selected, and its items are what
                    // the filter timings below work on.
                    history.select_run(runs[static_cast<std::size_t>(which++ % journal_count)].file);
                    QApplication::processEvents();
                }));
    // Both widgets are looked up by object name. findChild returns null when no child has that
    // name and type, so renaming either in the window means changing it here too.
    auto* field = history.findChild<QLineEdit*>(QStringLiteral("history_filter"));
    auto* view = history.findChild<QTreeView*>(QStringLiteral("history_items"));
    const auto typed = [&](const QString& text) {
        return median_ms(
            [&] {
                field->setText(text);
                QApplication::processEvents();
            },
            [&] {
                // Empties the field before each round, because setting a QLineEdit to the text it
                // already holds signals no change and would leave nothing to measure.
                field->clear();
                QApplication::processEvents();
            });
    };
    // The texts range from a single character found in nearly all targets, through a narrow prefix
    // and the words for "already exists", to one that no file name made here contains.
    for (const QString& text : {QStringLiteral("旅"), QStringLiteral("旅行_0012"), QStringLiteral("已存在"),
                                QStringLiteral("nothing like it")}) {
        // Measured before the printf so that the row count is read afterwards, while the last
        // round's text is still in the field.
        const double ms = typed(text);
        std::printf("filtering \"%s\": %.1f ms (%d rows shown)\n", text.toUtf8().constData(), ms,
                    view->model()->rowCount());
    }
    // The reverse of the timings above: the filter is set untimed, and the timed part is bringing
    // all rows back.
    std::printf("clearing the filter:                 %8.1f ms\n", median_ms(
                                                                       [&] {
                                                                           field->clear();
                                                                           QApplication::processEvents();
                                                                       },
                                                                       [&] {
                                                                           field->setText(QStringLiteral("旅行_0012"));
                                                                           QApplication::processEvents();
                                                                       }));
    std::printf("\npeak resident memory: %.0f MB\n", static_cast<double>(peak_resident_kb()) / 1024);
    return 0;
}
