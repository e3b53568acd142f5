// Run: build/bench/name_list_pairing_bench (uses the offscreen platform unless QT_QPA_PLATFORM says otherwise).
// What the Name-list page's display of the pairing costs at 10,000 lines beside 10,000 items: the plain
// pairing, the whole refresh up to the screen, a key typed while a long list waits for the pause, one at
// the largest list still paired at every key, scrolling a page, and the listings it needs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/file_renamer_app.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "pages/name_list/name_list_page.h"
#include "pages/name_list/output_names.h"
#include "pages/name_list/pairing.h"
#include "pages/name_list/source_listing.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int long_list = 10'000;
// The largest list the page pairs at every key: lines and items together up to its limit of 2,000.
constexpr int short_list = 1'000;

void fill(const TempFolder& folder, int count, bool folders) {
    char name[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, folders ? "dir_%05d" : "IMG_%05d.JPG", i);
        folder.add(folders ? std::string(name) + "/" : std::string(name));
    }
}

// One name per line, every hundredth line blank, so that spacers and skipped lines are part of the work.
std::string new_names(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) text += "\u2029";
        if (i % 100 != 0) text += "旅行_" + std::to_string(i);
    }
    return text;
}

struct Page {
    TempFolder journals;
    QMainWindow window;
    FileRenamerApp app{&window};
    NameListPage& page = *app.name_list_page();
    Page(const TempFolder& source, const TempFolder& output, int lines) {
        app.set_dialogs(std::make_unique<RecordingDialogs>());
        app.set_journal_folder(journals.path());
        app.nb->setCurrentWidget(&page);
        page.findChild<QLineEdit*>("t2_entry")->setText(QString::fromStdString(source.path().string()));
        page.findChild<QLineEdit*>("t2_output_entry")->setText(QString::fromStdString(output.path().string()));
        window.show();
        page.load();
        editor()->setPlainText(QString::fromStdString(new_names(lines)).replace(QChar(0x2029), u'\n'));
        page.show_pairing();
        QApplication::processEvents();
    }
    QPlainTextEdit* editor() const { return page.findChild<QPlainTextEdit*>("t2_new_text"); }
};

struct Folders {
    TempFolder files;
    TempFolder few_files;
    TempFolder output;  // holds an earlier run's copies, which the pairing looks up
    TempFolder folders;
    Folders() {
        fill(files, long_list, false);
        fill(few_files, short_list, false);
        fill(output, long_list, false);
        fill(folders, long_list, true);
    }
};

void pair_editor_text(benchmark::State& state, const Folders& f) {
    const std::vector<std::string> items = engine::list_items(f.files.path());
    const std::string text = new_names(long_list);
    const name_list::OutputNames taken = name_list::OutputNames::read(f.output.path());
    const name_list::PairingOptions options{
        .destination_taken = [&](const std::string& name) { return taken.holds(name); }};
    for (auto _ : state) benchmark::DoNotOptimize(name_list::pair_editor_text(text, items, options));
}

// What the page does once the typing pauses, up to the rows and the gutter on screen.
void show_pairing(benchmark::State& state, const Folders& f) {
    Page page(f.files, f.output, long_list);
    for (auto _ : state) {
        page.page.show_pairing();
        QApplication::processEvents();
    }
}

// A key typed in the middle of the new names, up to the editor on screen.
void type_a_key(benchmark::State& state, const TempFolder& source, const TempFolder& output, int lines) {
    Page page(source, output, lines);
    QTextCursor cursor(page.editor()->document()->findBlockByNumber(lines / 2));
    page.editor()->setTextCursor(cursor);
    bool insert = true;
    for (auto _ : state) {
        if (insert) {
            page.editor()->textCursor().insertText(QStringLiteral("x"));
        } else {
            page.editor()->textCursor().deletePreviousChar();
        }
        insert = !insert;
        QApplication::processEvents();
    }
}

void scroll_a_page(benchmark::State& state, const Folders& f) {
    Page page(f.files, f.output, long_list);
    QScrollBar* bar = page.editor()->verticalScrollBar();
    int at = 0;
    for (auto _ : state) {
        at = (at + bar->pageStep()) % bar->maximum();
        bar->setValue(at);
        page.window.repaint();
    }
}

void list_folders(benchmark::State& state, const Folders& f, bool output_left_out) {
    for (auto _ : state) {
        if (output_left_out) {
            benchmark::DoNotOptimize(name_list::list_source_items({.source_folder = f.folders.path(),
                                                                   .target = engine::TargetKind::dir,
                                                                   .output_folder = f.folders / "重命名结果"}));
        } else {
            benchmark::DoNotOptimize(engine::list_folder_items(f.folders.path(), engine::TargetKind::dir));
        }
    }
}

void read_output_names(benchmark::State& state, const Folders& f) {
    for (auto _ : state) benchmark::DoNotOptimize(name_list::OutputNames::read(f.output.path()));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    const Folders folders;
    const auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
    ms(benchmark::RegisterBenchmark("pairing/pair_editor_text_10k", pair_editor_text, std::cref(folders)));
    ms(benchmark::RegisterBenchmark("pairing/show_pairing_10k", show_pairing, std::cref(folders)));
    ms(benchmark::RegisterBenchmark("pairing/key_while_pausing_10k", type_a_key, std::cref(folders.files),
                                    std::cref(folders.output), long_list));
    ms(benchmark::RegisterBenchmark("pairing/key_paired_at_once_1k", type_a_key, std::cref(folders.few_files),
                                    std::cref(folders.output), short_list));
    ms(benchmark::RegisterBenchmark("pairing/scroll_a_page_10k", scroll_a_page, std::cref(folders)));
    ms(benchmark::RegisterBenchmark("listing/folders_10k", list_folders, std::cref(folders), false));
    ms(benchmark::RegisterBenchmark("listing/folders_10k_output_left_out", list_folders, std::cref(folders), true));
    ms(benchmark::RegisterBenchmark("listing/output_names_10k", read_output_names, std::cref(folders)));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
