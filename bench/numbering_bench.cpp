// Run: build/bench/numbering_bench (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>

#include "app/file_renamer_app.h"
#include "engine/name_rules.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_page.h"
#include "pages/numbering/numbering_rules.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int camera_folder_size = 100'000;

void fill_camera_folder(const TempFolder& folder) {
    char name[32];
    for (int i = 1; i <= camera_folder_size; ++i) {
        std::snprintf(name, sizeof name, "IMG_%d.JPG", i);
        std::FILE* f = std::fopen((folder / name).c_str(), "w");
        if (f) std::fclose(f);
    }
}

struct Page {
    QMainWindow window;
    FileRenamerApp app{&window};
    NumberingPage& numbering = *app.numbering_page();
    explicit Page(const TempFolder& folder) {
        app.set_dialogs(std::make_unique<RecordingDialogs>());
        field("t1_entry")->setText(QString::fromStdString(folder.path().string()));
        prefix()->setText(QStringLiteral("旅行_"));
        window.show();
        QApplication::processEvents();
    }
    QLineEdit* field(const char* object_name) const { return numbering.findChild<QLineEdit*>(object_name); }
    QLineEdit* prefix() const { return field("t1_prefix"); }
    LineTextView* preview() const { return numbering.findChild<LineTextView*>("t1_preview"); }
};

// What one key release in the prefix field costs, up to the preview on screen.
void refresh_preview(benchmark::State& state, const TempFolder& folder) {
    Page page(folder);
    for (auto _ : state) {
        page.numbering.refresh();
        QApplication::processEvents();
    }
    state.counters["lines"] = static_cast<double>(page.preview()->model()->rowCount());
}

void list_folder(benchmark::State& state, const TempFolder& folder) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::list_items(folder.path()));
}

void build_preview_lines(benchmark::State& state, const TempFolder& folder) {
    const std::vector<std::string> items = engine::list_items(folder.path());
    const numbering::NumberingSettings settings{engine::TargetKind::file, "旅行_", true, 3};
    for (auto _ : state) benchmark::DoNotOptimize(numbering::numbering_preview_lines(items, settings));
}

void fill_view(benchmark::State& state, const TempFolder& folder) {
    Page page(folder);
    const std::vector<std::string> lines =
        numbering::numbering_preview_lines(engine::list_items(folder.path()), {engine::TargetKind::file, "旅行_", true, 3});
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
        page.prefix()->setText(odd ? QStringLiteral("a_") : QStringLiteral("b_"));
        odd = !odd;
        page.numbering.rename();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    const TempFolder folder;
    fill_camera_folder(folder);
    benchmark::RegisterBenchmark("numbering/refresh_100k", refresh_preview, std::cref(folder))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/list_items_100k", list_folder, std::cref(folder))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/preview_lines_100k", build_preview_lines, std::cref(folder))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/fill_view_100k", fill_view, std::cref(folder))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("numbering/rename_run_100k", numbering_run, std::cref(folder))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
