// Run: build/bench/numbering_bench (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMainWindow>
#include <QWidget>

#include "app/file_renamer_app.h"
#include "engine/listing/detailed_listing.h"
#include "engine/listing/item_listing.h"
#include "engine/listing/item_order.h"
#include "engine/names/name_rules.h"
#include "engine/rename/rename_engine.h"
#include "gui/background_work.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_page.h"
#include "pages/numbering/numbering_preview.h"
#include "pages/numbering/numbering_rules.h"
#include "pages/numbering/page_listing.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

// Size of the shared folder. engine_run compares its count of successful renames with this number,
// and the benchmark names say 100k, so all three must change together.
constexpr int camera_folder_size = 100'000;

void fill_camera_folder(const TempFolder& folder) {
    // The longest name, "IMG_100000.JPG", takes 14 characters and a terminator, so 32 bytes are
    // ample.
    char name[32];
    for (int i = 1; i <= camera_folder_size; ++i) {
        std::snprintf(name, sizeof name, "IMG_%d.JPG", i);
        std::FILE* f = std::fopen((folder / name).c_str(), "w");
        if (f) std::fclose(f);
    }
}

// Builds a live window around the numbering page for one benchmark. The order of the members
// matters: app is given the address of window, and numbering refers into app. Destruction runs in
// reverse, so the app goes first, then the window, then the journal folder.
struct Page {
    TempFolder journals;
    QMainWindow window;
    FileRenamerApp app{&window};
    NumberingPage& numbering = *app.numbering_page();
    explicit Page(const TempFolder& folder) {
        // Dialogs and journal folder are set before any rename can start, so each run reports to
        // the recording object and is pointed at this Page's own temporary folder.
        app.set_dialogs(std::make_unique<RecordingDialogs>());
        app.set_journal_folder(journals.path());
        field("t1_entry")->setText(QString::fromStdString(folder.path().string()));
        prefix()->setText(QStringLiteral("旅行_"));
        window.show();
        // Handles the events of the first show here, so that they are not counted in the first
        // timed iteration.
        QApplication::processEvents();
    }
    // Looks a field up by its Qt object name. The strings must match the names the page gives its
    // widgets, since findChild returns null when none fits.
    QLineEdit* field(const char* object_name) const { return numbering.findChild<QLineEdit*>(object_name); }
    QLineEdit* prefix() const { return field("t1_prefix"); }
    LineTextView* preview() const { return numbering.findChild<LineTextView*>("t1_preview"); }
};

// The page makes its preview off the GUI thread: waits until the one asked for is on the view, drawn.
void wait_for_preview(NumberingPage& page) {
    while (page.preview_pending()) {
        QEventLoop loop;
        QObject::connect(&page, &NumberingPage::preview_shown, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QApplication::processEvents();
}

// What one change of the prefix costs, up to the preview on screen: the folder's listing is kept, the new
// names are planned again.
void refresh_preview(benchmark::State& state, const TempFolder& folder) {
    Page page(folder);
    bool longer = false;
    for (auto _ : state) {
        page.prefix()->setText((longer = !longer) ? QStringLiteral("旅行_A") : QStringLiteral("旅行_"));
        page.numbering.refresh();
        wait_for_preview(page.numbering);
    }
    state.counters["lines"] = static_cast<double>(page.preview()->model()->rowCount());
}

// The first preview of a folder: its listing as well.
void open_folder_preview(benchmark::State& state, const TempFolder& folder) {
    Page page(folder);
    const QString path = QString::fromStdString(folder.path().string());
    bool slash = false;
    for (auto _ : state) {
        // Another spelling of the same folder, so that every round reads the folder anew.
        page.field("t1_entry")->setText((slash = !slash) ? path + "/" : path);
        page.numbering.refresh();
        wait_for_preview(page.numbering);
    }
}

void list_folder(benchmark::State& state, const TempFolder& folder) {
    // DoNotOptimize keeps the compiler from dropping a listing whose result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(engine::list_items(folder.path()));
}

// The listing the orders other than the natural one start from: the same names with each one's details.
void list_folder_in_detail(benchmark::State& state, const TempFolder& folder) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::list_items_in_detail(folder.path()));
}

// 100,000 names as a phone's and a family's folders mix them: Chinese words, numbers, Latin letters.
std::vector<engine::ListedItem> mixed_items() {
    const char* words[] = {"照片", "视频", "文档", "混合", "音乐", "杂项", "旅行", "毕业", "IMG", "Screenshot", "Été"};
    std::vector<engine::ListedItem> items;
    char name[96];
    for (int i = 0; i < camera_folder_size; ++i) {
        std::snprintf(name, sizeof name, "%s_%s %d.jpg", words[i % 11], words[(i / 11) % 11], (i * 7919) % 100'000);
        items.push_back({name,
                         engine::TargetKind::file,
                         {0, static_cast<std::uint64_t>(i)},
                         static_cast<std::uint64_t>((i * 31) % 5000),
                         static_cast<std::int64_t>((i * 7) % 86'400)});
    }
    return items;
}

void order(benchmark::State& state, engine::ItemOrder order) {
    const std::vector<engine::ListedItem> items = mixed_items();
    std::vector<std::optional<std::int64_t>> dates(items.size());
    for (std::size_t i = 0; i < items.size(); i += 3) dates[i] = static_cast<std::int64_t>(i % 1000);
    for (auto _ : state) benchmark::DoNotOptimize(engine::order_items(items, {order, false, "zh"}, dates));
}

// One reading of the folder, its items, and the plan of their renames that the preview shows.
void build_preview_lines(benchmark::State& state, const TempFolder& folder) {
    const numbering::NumberingSettings settings{engine::TargetKind::file, "旅行_", true, 3};
    for (auto _ : state) {
        const engine::FolderSnapshot snapshot(folder.path());
        const std::vector<std::string> items = snapshot.items(engine::TargetKind::file).names;
        benchmark::DoNotOptimize(numbering::numbering_preview_lines(snapshot, items, settings));
    }
}

// What the page's worker makes for a new prefix over a kept listing: the plan, with the text of only the
// lines on screen (40 of them) made, as the view asks for them.
void plan_preview(benchmark::State& state, const TempFolder& folder) {
    const numbering::NumberingSettings settings{engine::TargetKind::file, "旅行_", true, 3};
    const engine::FolderSnapshot snapshot(folder.path());
    const numbering::OrderedNames ordered{snapshot.items(engine::TargetKind::file).names, {}};
    for (auto _ : state) {
        const auto lines = numbering::numbering_preview(snapshot, ordered, settings, 1);
        for (std::size_t i = 0; i < 40; ++i) benchmark::DoNotOptimize(lines->line(i));
    }
}

// What the orders by time and size look up once per listing: each item's details.
void look_up_details(benchmark::State& state, const TempFolder& folder) {
    const numbering::PageListing listing =
        numbering::list_page_items({folder.path().string(), engine::TargetKind::file, false, ""});
    for (auto _ : state) benchmark::DoNotOptimize(numbering::item_details(listing, engine::TargetKind::file));
}

void fill_view(benchmark::State& state, const TempFolder& folder) {
    Page page(folder);
    const engine::FolderSnapshot snapshot(folder.path());
    const std::vector<std::string> lines = numbering::numbering_preview_lines(
        snapshot, snapshot.items(engine::TargetKind::file).names, {engine::TargetKind::file, "旅行_", true, 3});
    for (auto _ : state) {
        page.preview()->set_lines(lines);
        QApplication::processEvents();
    }
}

// Each run really renames every file: the prefix alternates, so no item already bears its new name.
void numbering_run(benchmark::State& state, const TempFolder& folder) {
    Page page(folder);
    bool odd = false;
    for (auto _ : state) {
        // The first iteration sets "b_", the second "a_". The change of text is inside the timed
        // loop, so whatever the page does in answer to it counts too.
        page.prefix()->setText(odd ? QStringLiteral("a_") : QStringLiteral("b_"));
        odd = !odd;
        page.numbering.rename();
    }
}

// The rename of numbering_run alone, with the same journal, made two ways: by calling the engine on this
// thread, and the way the page makes it (on a worker thread, progress reported to a dialog that polls it,
// cancel checked between items). The difference is what keeping the window alive costs.
void engine_run(benchmark::State& state, const TempFolder& folder, bool in_background) {
    const TempFolder journals;
    QWidget window;
    bool odd = false;
    for (auto _ : state) {
        state.PauseTiming();
        const numbering::NumberingSettings settings{engine::TargetKind::file, odd ? "a_" : "b_", true, 3};
        odd = !odd;
        const std::vector<std::string> items = engine::list_items(folder.path());
        std::vector<engine::RenamePair> pairs;
        pairs.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            pairs.push_back({items[i], numbering::numbered_new_name(items[i], i + 1, settings)});
        state.ResumeTiming();
        engine::RenameResult result;
        if (in_background) {
            result = run_in_background<engine::RenameResult>(&window, WorkKind::renaming, [&](WorkProgress& p) {
                return engine::execute_two_phase_rename(folder.path(), pairs, engine::ConflictMode::strict,
                                                        engine::AutoSuffixMode::space_paren,
                                                        p.run_options(journals.path()));
            });
        } else {
            engine::RunOptions options;
            options.journal_dir = journals.path();
            result = engine::execute_two_phase_rename(folder.path(), pairs, engine::ConflictMode::strict,
                                                      engine::AutoSuffixMode::space_paren, options);
        }
        if (result.ok != camera_folder_size) state.SkipWithError("the run failed items");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    const TempFolder folder;
    fill_camera_folder(folder);
    benchmark::RegisterBenchmark("numbering/refresh_100k", refresh_preview, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/open_folder_100k", open_folder_preview, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/list_items_100k", list_folder, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/list_items_in_detail_100k", list_folder_in_detail, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    for (const auto& [name, by] : {std::pair{"natural_name", engine::ItemOrder::natural_name},
                                   std::pair{"system_name_zh", engine::ItemOrder::system_name},
                                   std::pair{"date_taken", engine::ItemOrder::date_taken},
                                   std::pair{"modified_time", engine::ItemOrder::modified_time},
                                   std::pair{"file_size", engine::ItemOrder::file_size}}) {
        benchmark::RegisterBenchmark((std::string("numbering/order_100k_") + name).c_str(), order, by)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("numbering/preview_lines_100k", build_preview_lines, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/plan_preview_100k", plan_preview, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/item_details_100k", look_up_details, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/fill_view_100k", fill_view, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    // Interleaved, so that load from other work and the folder's growing history weigh on both alike.
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("numbering/rename_run_100k", numbering_run, std::cref(folder))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark("numbering/engine_run_100k_direct", engine_run, std::cref(folder), false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark("numbering/engine_run_100k_in_background", engine_run, std::cref(folder), true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
