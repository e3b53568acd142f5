// Measures the Workbook page where size matters:
//  - loading a 100,000 x 2 workbook of unique strings into the preview, against pandas.read_excel on the
//    same file and against the bare cost of inflating and scanning its XML parts;
//  - a run of 20,000 rules without extension against a folder of 100,000 entries, with the resolution of
//    the rules timed apart from the engine's renames, by base and by the prefix index alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <expat.h>
#include <zip.h>

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QString>
#include <QTabWidget>
#include <QTreeView>

#include "app/file_renamer_app.h"
#include "engine/file_system.h"
#include "gui/dialogs.h"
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
        read = std::min(read, milliseconds_of([&] { workbook::read_first_sheet(workbook); }));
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

void bench_run(WorkbookPage& page, QuietDialogs& dialogs, const std_fs::path& scratch) {
    const auto folder = scratch / "folder";
    std_fs::create_directories(folder);
    char name[32];
    for (int i = 0; i < folder_entries; ++i) {
        std::snprintf(name, sizeof name, "IMG_%06d.jpg", i);
        std::ofstream(folder / name);
    }
    // Every fifth entry, named without its extension, so no rule names an entry exactly.
    const auto workbook = scratch / "rules_20000.xlsx";
    write_rules_workbook(workbook, run_rules, folder_entries / run_rules, "IMG_", "holiday_");
    page.set_excel(QString::fromStdString(workbook.string()));
    page.load_excel();
    page.set_folder(QString::fromStdString(folder.string()));

    std::size_t listed = 0;
    const double one_listing = best_of(repeats, [&] { listed = engine::fs::read_folder(folder).size(); });
    RulePlan plan;
    const double resolve = best_of(repeats, [&] { plan = resolve_rules(folder, *page.rules()); });
    if (plan.rename_pairs.size() != static_cast<std::size_t>(run_rules)) throw std::runtime_error("rules unresolved");
    // The same entries named by a beginning that is no entry's base ("IMG_000005." for IMG_000005.jpg), which
    // only the prefix index answers.
    std::deque<std::string> texts;  // the rules below view these
    std::vector<RenameRule> beginnings;
    for (const auto& rule : *page.rules())
        beginnings.push_back({texts.emplace_back(std::string(rule.original) + "."), rule.new_name});
    const double resolve_by_prefix = best_of(repeats, [&] { plan = resolve_rules(folder, beginnings); });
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
        bench_run(*app.workbook_page(), quiet, scratch.path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_workbook_page: %s\n", e.what());
        return 1;
    }
    return 0;
}
