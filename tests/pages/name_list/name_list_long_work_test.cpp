// A long copy pass on the Name-list page: its progress dialog and its cancel button.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/file_renamer_app.h"
#include "pages/name_list/name_list_page.h"
#include "tests/support/long_work.h"
#include "tests/support/qt_paths.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

using namespace std::chrono_literals;

namespace {

// Prepares 40 source files, loads them into the page and enters 40 new names, so a test only has
// to start the pass. `window` is declared before `app`, which is built on it and is destroyed
// first.
class NameListLongWork : public ::testing::Test {
protected:
    NameListLongWork() : app(&window), page(app.name_list_page()) {
        auto recording = std::make_unique<RecordingDialogs>();
        // The app takes ownership in the next step, so the plain pointer has to be fetched before
        // the move.
        dialogs = recording.get();
        app.set_dialogs(std::move(recording));
        app.nb->setCurrentWidget(page);
        window.show();
        QString names;
        for (int i = 1; i <= 40; ++i) {
            source.add("photo" + std::to_string(i) + ".jpg");
            names += QString("copy%1\n").arg(i);
        }
        page->findChild<QLineEdit*>("t2_entry")->setText(q(source.path()));
        page->load();
        // Must follow `load`, which empties the new names.
        page->findChild<QPlainTextEdit*>("t2_new_text")->setPlainText(names);
    }

    void apply() {
        for (auto* b : page->findChildren<QPushButton*>()) {
            if (b->accessibleName() == QStringLiteral("开始重命名")) b->click();
        }
    }

    std::filesystem::path output() const { return source / "重命名结果"; }

    TempFolder source;
    QMainWindow window;
    FileRenamerApp app;
    NameListPage* page;
    RecordingDialogs* dialogs = nullptr;
};

}  // namespace

// The cancel has to arrive after the first copy and before the last. With at least one slowed
// operation of 20 ms a file, 40 files need 800 ms, so 500 ms falls inside the pass.
TEST_F(NameListLongWork, ACancelledPassKeepsWhatItCopiedAndSaysItWasCancelled) {
    SlowOperations slow(20ms);
    QString what;
    // Scheduled before `apply`, because `apply` returns only when the pass is over.
    after(500ms, [&] {
        if (QWidget* dialog = shown_progress_dialog()) what = dialog->findChild<QLabel*>("progress_what")->text();
        progress_cancel_button()->click();
    });
    apply();
    EXPECT_EQ(what, "正在复制…");
    ASSERT_FALSE(dialogs->boxes.empty());
    const auto& box = dialogs->boxes.back();
    EXPECT_EQ(box.kind, "warning");
    EXPECT_TRUE(box.text.contains("（已取消）。")) << box.text.toStdString();
    const auto copied =
        std::distance(std::filesystem::directory_iterator(output()), std::filesystem::directory_iterator());
    EXPECT_GT(copied, 0);
    EXPECT_LT(copied, 40);
    // The number in the summary must equal the number of entries on disk, and the files not
    // reached must not count as failed.
    EXPECT_TRUE(box.text.contains(QString("成功 %1 个，失败 0 个").arg(copied))) << box.text.toStdString();
}
