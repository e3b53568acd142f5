// Measures the Workbook page where size matters:
//  - loading a 100,000 x 2 workbook of unique strings into the preview, against pandas.read_excel on the
//    same file and against the bare cost of inflating and scanning its XML parts;
//  - the forecast behind the match column: 100,000 rules resolved against 100,000 entries and planned by
//    the engine, by whole names, bases and beginnings, with the memory it takes; and the same through the
//    page, until the table shows it, with the longest the event loop went unanswered meanwhile;
//  - a run of 20,000 rules without extension against a folder of 100,000 entries, with the resolution of
//    the rules timed apart from the engine's renames, by base and by the prefix index alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <expat.h>
#include <malloc.h>
#include <zip.h>

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include "app/file_renamer_app.h"
#include "engine/fs/file_system.h"
#include "gui/dialogs.h"
#include "pages/workbook/rule_forecast.h"
#include "pages/workbook/rule_resolution.h"
#include "pages/workbook/rule_table_model.h"
#include "pages/workbook/workbook_page.h"
#include "spreadsheet/workbook_reader.h"

namespace {

namespace std_fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr int load_rules = 100'000;
constexpr int folder_entries = 100'000;
constexpr int run_rules = 20'000;
constexpr int repeats = 7;

class QuietDialogs final : public Dialogs {
public:
    QString last;
    void information(const QString&, const QString& text) override { last = text; }
    void warning(const QString&, const QString& text) override { last = text; }
    void error(const QString&, const QString& text) override { last = text; }
    std::optional<int> ask(const QString&, const QString& text, const QStringList&) override {
        last = text;
        return std::nullopt;
    }
    std::optional<QString> pick_folder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> pick_file(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> pick_save_file(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<Choice> choose(const QString&, const QString&, const QStringList&, const QString&, Choice) override {
        return std::nullopt;
    }
};

double milliseconds_of(const std::function<void()>& work) {
    const auto start = clock_type::now();
    work();
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

double best_of(int times, const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < times; ++i) best = std::min(best, milliseconds_of(work));
    return best;
}

// A /proc/self/status field in kB.
long status_kb(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0) value = std::strtol(line + length + 1, nullptr, 10);
    }
    std::fclose(status);
    return value;
}

// Resets the peak resident size to the present one, so that VmHWM afterwards is the peak of what follows.
void reset_peak_memory() {
    if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", clear);
        std::fclose(clear);
    }
}

std::string run_python(const std::string& script, const QStringList& args) {
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", QString::fromStdString(script)} + args);
    python.waitForFinished(-1);
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        throw std::runtime_error("python failed: " + python.readAllStandardError().toStdString());
    }
    return python.readAllStandardOutput().trimmed().toStdString();
}

// Column A "<prefix>NNNNNN", column B "<new>NNNNNN", one row per number; openpyxl's write-only mode is
// how large workbooks are usually produced from Python.
void write_rules_workbook(const std_fs::path& path, int rows, int step, const char* old_prefix,
                          const char* new_prefix) {
    run_python(
        R"(
import sys, openpyxl
path, rows, step, old, new = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
book = openpyxl.Workbook(write_only=True)
sheet = book.create_sheet()
for i in range(rows):
    n = i * step
    sheet.append([f"{old}{n:06d}", f"{new}{n:06d}"])
book.save(path)
)",
        {QString::fromStdString(path.string()), QString::number(rows), QString::number(step), old_prefix, new_prefix});
}

// Inflates every XML part that holds cells or their strings and runs expat over it with no handlers: the
// least any streaming reader of this file has to do.
std::size_t inflate_and_scan(const std_fs::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) throw std::runtime_error("cannot open the workbook as a zip");
    std::size_t bytes = 0;
    std::vector<char> buffer(1 << 16);
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!name.starts_with("xl/worksheets/sheet") && name != "xl/sharedStrings.xml") continue;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        XML_Parser parser = XML_ParserCreate(nullptr);
        zip_int64_t got = 0;
        while ((got = zip_fread(file, buffer.data(), buffer.size())) > 0) {
            bytes += static_cast<std::size_t>(got);
            XML_Parse(parser, buffer.data(), static_cast<int>(got), 0);
        }
        XML_Parse(parser, nullptr, 0, 1);
        XML_ParserFree(parser);
        zip_fclose(file);
    }
    zip_close(archive);
    return bytes;
}

struct ScratchFolder {
    std_fs::path path;
    ScratchFolder() {
        std::random_device device;
        path = std_fs::temp_directory_path() / ("bench_workbook_page_" + std::to_string(device()));
        std_fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std_fs::remove_all(path, ec);
    }
};

void bench_load(WorkbookPage& page, QuietDialogs& dialogs, const std_fs::path& scratch) {
    const auto workbook = scratch / "rules_100000.xlsx";
    write_rules_workbook(workbook, load_rules, 1, "file_", "renamed_");
    std::printf("workbook: %d rows x 2 unique strings, %.1f MB (openpyxl write-only)\n", load_rules,
                static_cast<double>(std_fs::file_size(workbook)) / 1e6);

    // Taken in turns, so that the load on a shared machine falls alike on all three.
    std::size_t xml_bytes = 0;
    double bare = 1e300;
    double load = 1e300;
    double read = 1e300;
    page.set_excel(QString::fromStdString(workbook.string()));
    for (int i = 0; i < repeats; ++i) {
        bare = std::min(bare, milliseconds_of([&] { xml_bytes = inflate_and_scan(workbook); }));
        // Until the shown preview has painted its first rows, so a view that measured every row would count.
        load = std::min(load, milliseconds_of([&] {
                            page.load_excel();
                            QApplication::processEvents();
                        }));
        read = std::min(read, milliseconds_of([&] { spreadsheet::read_first_sheet(workbook); }));
    }
    if (dialogs.last != QStringLiteral("已加载 %1 条重命名规则。").arg(load_rules)) {
        throw std::runtime_error("the load said: " + dialogs.last.toStdString());
    }
    auto* preview_rows = qobject_cast<RuleTableModel*>(page.findChild<QTreeView*>("t3_tree")->model());
    const double fill = best_of(repeats, [&] {
        preview_rows->set_rules(page.rules());
        QApplication::processEvents();
    });

    const std::string pandas = run_python(R"(
import sys, time
start = time.perf_counter()
import pandas
imported = time.perf_counter()
frame = pandas.read_excel(sys.argv[1], header=None)
done = time.perf_counter()
assert frame.shape == (int(sys.argv[2]), 2), frame.shape
print((done - imported) * 1000, (done - start) * 1000)
)",
                                          {QString::fromStdString(workbook.string()), QString::number(load_rules)});
    double pandas_read = 0;
    double pandas_with_import = 0;
    std::sscanf(pandas.c_str(), "%lf %lf", &pandas_read, &pandas_with_import);

    std::printf("  inflate + scan XML (%.1f MB of XML), best of %d: %8.1f ms\n", static_cast<double>(xml_bytes) / 1e6,
                repeats, bare);
    std::printf("  page load into the preview, best of %d:         %8.1f ms  (%.2fx the bare scan)\n", repeats, load,
                load / bare);
    std::printf("    the reader alone, best of %d:                  %8.1f ms  (%.2fx the bare scan)\n", repeats, read,
                read / bare);
    std::printf("    filling the preview from the rules:           %8.1f ms\n", fill);
    std::printf(
        "  pandas.read_excel(header=None), once:           %8.1f ms  (%.1fx the page load; %.1f ms with import)\n",
        pandas_read, pandas_read / load, pandas_with_import);
}

// IMG_000000.jpg, IMG_000001.jpg, ...
std_fs::path make_image_folder(const std_fs::path& scratch) {
    const auto folder = scratch / "folder";
    std_fs::create_directories(folder);
    char name[32];
    for (int i = 0; i < folder_entries; ++i) {
        std::snprintf(name, sizeof name, "IMG_%06d.jpg", i);
        std::ofstream(folder / name);
    }
    return folder;
}

// What the match column costs: every one of 100,000 rules resolved against the 100,000 entries and
// planned by the engine, named the three ways a rule can name its entry.
void bench_forecast(const std_fs::path& folder) {
    struct Naming {
        const char* name;
        const char* suffix;
        workbook::MatchKind match;
    };
    const Naming namings[] = {
        {"whole names", ".jpg", workbook::MatchKind::exact},
        {"bases", "", workbook::MatchKind::base},
        {"beginnings", ".", workbook::MatchKind::prefix},
    };
    std::printf("forecast: %d rules against %d entries, best of %d\n", load_rules, folder_entries, repeats);
    for (const Naming& naming : namings) {
        std::deque<std::string> texts;  // the rules view these
        std::vector<workbook::RenameRule> rules;
        char name[48];
        for (int i = 0; i < load_rules; ++i) {
            std::snprintf(name, sizeof name, "IMG_%06d%s", i, naming.suffix);
            const std::string_view original = texts.emplace_back(name);
            std::snprintf(name, sizeof name, "trip_%06d", i);
            rules.push_back({original, texts.emplace_back(name)});
        }
        workbook::RulePlan plan;
        const double resolve = best_of(repeats, [&] { plan = workbook::resolve_rules(folder, rules); });
        if (plan.row_records.size() != rules.size() || plan.row_records.back().match != naming.match)
            throw std::runtime_error(std::string("forecast rules unresolved: ") + naming.name);
        engine::RenameResult outcome;
        const double engine_plan = best_of(repeats, [&] {
            outcome = engine::plan_two_phase_rename(folder, plan.rename_pairs, workbook::workbook_conflict_mode,
                                                    workbook::workbook_suffix_form);
        });
        if (outcome.fail != 0) throw std::runtime_error(std::string("forecast refused pairs: ") + naming.name);
        const double whole = best_of(repeats, [&] { workbook::forecast_rules(folder, rules); });
        // What a forecast takes while it is made, and what the table keeps of it while it shows it.
        plan = {};
        outcome = {};
        malloc_trim(0);
        reset_peak_memory();
        const long before_kb = status_kb("VmRSS:");
        auto kept = std::make_unique<workbook::RuleForecast>(workbook::forecast_rules(folder, rules));
        const long peak_kb = status_kb("VmHWM:") - before_kb;
        malloc_trim(0);
        const long held_kb = status_kb("VmRSS:") - before_kb;
        kept.reset();
        std::printf(
            "  by %-12s resolve %6.1f ms, engine plan %5.1f ms, workbook::forecast_rules %6.1f ms; "
            "peak %5.1f MB, kept %5.1f MB (%.0f bytes per rule)\n",
            naming.name, resolve, engine_plan, whole, static_cast<double>(peak_kb) / 1024,
            static_cast<double>(held_kb) / 1024, static_cast<double>(held_kb) * 1024 / load_rules);
    }
}

// The forecast as the page makes it, 100,000 rules named by their bases against the 100,000 entries: from
// the request until the table shows it, and the longest the GUI thread went unanswered meanwhile, which a
// timer that fires whenever the event loop is idle tells.
void bench_page_forecast(WorkbookPage& page, QuietDialogs& dialogs, const std_fs::path& folder,
                         const std_fs::path& scratch) {
    const auto workbook = scratch / "bases_100000.xlsx";
    write_rules_workbook(workbook, load_rules, 1, "IMG_", "trip_");
    page.set_folder(QString::fromStdString(folder.string()));
    page.set_excel(QString::fromStdString(workbook.string()));

    double shown = 1e300;
    double stall = 1e300;
    double asked = 1e300;
    double load = 1e300;
    double load_shown = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QEventLoop loop;
        const auto connection = QObject::connect(&page, &WorkbookPage::matches_shown, &loop, &QEventLoop::quit);
        QTimer idle;
        idle.setInterval(0);
        auto last_tick = clock_type::now();
        double longest = 0;
        QObject::connect(&idle, &QTimer::timeout, [&] {
            const auto now = clock_type::now();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last_tick).count());
            last_tick = now;
        });
        const auto start = clock_type::now();
        page.refresh_matches();
        asked = std::min(asked, std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
        last_tick = clock_type::now();
        idle.start();
        loop.exec();
        idle.stop();
        QApplication::processEvents();
        shown = std::min(shown, std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
        stall = std::min(stall, longest);

        // A load with the folder named: it returns with the rules shown, and the matches follow.
        const auto load_start = clock_type::now();
        page.load_excel();
        load = std::min(load, std::chrono::duration<double, std::milli>(clock_type::now() - load_start).count());
        loop.exec();
        QApplication::processEvents();
        load_shown =
            std::min(load_shown, std::chrono::duration<double, std::milli>(clock_type::now() - load_start).count());
        QObject::disconnect(connection);
    }
    const auto* table = page.findChild<QTreeView*>("t3_tree")->model();
    const QString last_match = table->index(load_rules - 1, RuleTableModel::match_column).data().toString();
    if (last_match != QStringLiteral("IMG_%1.jpg（同名不同扩展名）").arg(load_rules - 1, 6, 10, QChar('0')))
        throw std::runtime_error("the page matched: " + last_match.toStdString() +
                                 "; said: " + dialogs.last.toStdString());

    // The GUI thread's part of a forecast: the table takes it and repaints the rows in view.
    auto* rows = qobject_cast<RuleTableModel*>(page.findChild<QTreeView*>("t3_tree")->model());
    const auto forecast =
        std::make_shared<const workbook::RuleForecast>(workbook::forecast_rules(folder, *page.rules()));
    const double take = best_of(repeats, [&] {
        rows->show_forecast(forecast);
        QApplication::processEvents();
    });

    std::printf("page forecast: %d rules by their bases against %d entries, best of %d\n", load_rules, folder_entries,
                repeats);
    std::printf("  asking (the GUI thread's share):                %8.2f ms\n", asked);
    std::printf("  until the table shows the matches:              %8.1f ms\n", shown);
    std::printf("  longest the event loop went unanswered:         %8.1f ms\n", stall);
    std::printf("  the table taking a forecast and repainting:    %8.1f ms\n", take);
    std::printf("  a load with the folder named: rules shown after %8.1f ms, matches after %.1f ms\n", load,
                load_shown);
    page.set_folder(QString());
    page.refresh_matches();
}

void bench_run(WorkbookPage& page, QuietDialogs& dialogs, const std_fs::path& folder, const std_fs::path& scratch) {
    // Every fifth entry, named without its extension, so no rule names an entry exactly.
    const auto workbook = scratch / "rules_20000.xlsx";
    write_rules_workbook(workbook, run_rules, folder_entries / run_rules, "IMG_", "holiday_");
    page.set_excel(QString::fromStdString(workbook.string()));
    page.load_excel();
    page.set_folder(QString::fromStdString(folder.string()));

    std::size_t listed = 0;
    const double one_listing = best_of(repeats, [&] { listed = engine::fs::read_folder(folder).size(); });
    workbook::RulePlan plan;
    const double resolve = best_of(repeats, [&] { plan = workbook::resolve_rules(folder, *page.rules()); });
    if (plan.rename_pairs.size() != static_cast<std::size_t>(run_rules)) throw std::runtime_error("rules unresolved");
    // The same entries named by a beginning that is no entry's base ("IMG_000005." for IMG_000005.jpg), which
    // only the prefix index answers.
    std::deque<std::string> texts;  // the rules below view these
    std::vector<workbook::RenameRule> beginnings;
    for (const auto& rule : *page.rules())
        beginnings.push_back({texts.emplace_back(std::string(rule.original) + "."), rule.new_name});
    const double resolve_by_prefix = best_of(repeats, [&] { plan = workbook::resolve_rules(folder, beginnings); });
    if (plan.rename_pairs.size() != static_cast<std::size_t>(run_rules))
        throw std::runtime_error("prefixes unresolved");
    const double run = milliseconds_of([&] { page.start(); });
    if (page.success() != run_rules) throw std::runtime_error("the run said: " + dialogs.last.toStdString());

    std::printf("run: %d rules without extension against %zu entries\n", run_rules, listed);
    std::printf("  one listing of the folder, best of %d:          %8.1f ms  (a listing per rule: ~%.0f s)\n", repeats,
                one_listing, one_listing * run_rules / 1000);
    std::printf("  resolving every rule (by base), best of %d:     %8.1f ms\n", repeats, resolve);
    std::printf("  ... by its beginning alone (prefix), best of %d: %8.1f ms\n", repeats, resolve_by_prefix);
    std::printf("  whole run (resolve, %d renames twice, rows):   %8.1f ms\n", run_rules, run);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The page reads workbooks in the helper program, which lies beside the program, not beside the bench.
    if (qEnvironmentVariableIsEmpty("FILE_RENAMER_READ_WORKBOOK")) qputenv("FILE_RENAMER_READ_WORKBOOK", READ_WORKBOOK);
    QApplication application(argc, argv);
    QMainWindow window;
    FileRenamerApp app(&window);
    auto dialogs = std::make_unique<QuietDialogs>();
    QuietDialogs& quiet = *dialogs;
    app.set_dialogs(std::move(dialogs));
    window.show();
    app.nb->setCurrentWidget(app.workbook_page());

    try {
        ScratchFolder scratch;
        bench_load(*app.workbook_page(), quiet, scratch.path);
        const auto folder = make_image_folder(scratch.path);
        bench_forecast(folder);
        bench_page_forecast(*app.workbook_page(), quiet, folder, scratch.path);
        bench_run(*app.workbook_page(), quiet, folder, scratch.path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_workbook_page: %s\n", e.what());
        return 1;
    }
    return 0;
}
