// The Name-list page inside the real window, with dialogs that record instead of showing.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "app/file_renamer_app.h"
#include "pages/name_list/name_list_page.h"
#include "pages/name_list/new_names_editor.h"
#include "pages/name_list/pairing_model.h"
#include "tests/support/qt_paths.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace std_fs = std::filesystem;

// Readable failure messages for texts compared in the tests.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Members are built in the order of their declaration: the window, the app inside it, then the
// page found through the app. They go in reverse order, so the app is gone before its window. A
// test that keeps its own folders and widgets beside them can rely on the page for its whole body.
class NameListPageTest : public ::testing::Test {
protected:
    NameListPageTest() : app(&window), page(app.name_list_page()) {
        auto recording = std::make_unique<RecordingDialogs>();
        // `app` owns the dialogs after the move below; this pointer only looks on, so that tests
        // can queue answers and read the recorded boxes.
        dialogs = recording.get();
        app.set_dialogs(std::move(recording));
        app.nb->setCurrentWidget(page);
        // The window has to be shown, as tests measure positions and send mouse and key events to
        // its widgets.
        window.show();
    }

    // Looks only among the page's own children. A missing widget is reported by name, and the null
    // pointer is then handed back.
    template <typename W>
    W* named(const char* object_name) {
        auto* widget = page->findChild<W*>(QString::fromLatin1(object_name));
        EXPECT_NE(widget, nullptr) << object_name;
        return widget;
    }

    QLineEdit* source_entry() { return named<QLineEdit>("t2_entry"); }
    QLineEdit* output_entry() { return named<QLineEdit>("t2_output_entry"); }
    QLineEdit* ext_entry() { return named<QLineEdit>("t2_ext"); }
    QPlainTextEdit* new_text() { return named<QPlainTextEdit>("t2_new_text"); }
    QRadioButton* files_radio() { return named<QRadioButton>("t2_target_file"); }
    QRadioButton* folders_radio() { return named<QRadioButton>("t2_target_dir"); }
    QCheckBox* filter_box() { return named<QCheckBox>("t2_use_ext_filter"); }
    QCheckBox* partial_box() { return named<QCheckBox>("t2_partial_rename"); }
    QCheckBox* single_box() { return named<QCheckBox>("t2_copy_from_single"); }

    // Several buttons may share an accessible name; `which` counts them from 0 in the order
    // `findChildren` gives. If there are too few, the failure is recorded and the result is null,
    // without an index past the end.
    QPushButton* button(const QString& accessible_name, int which = 0) {
        std::vector<QPushButton*> found;
        for (auto* b : page->findChildren<QPushButton*>()) {
            if (b->accessibleName() == accessible_name) found.push_back(b);
        }
        EXPECT_GT(found.size(), static_cast<std::size_t>(which)) << accessible_name.toStdString();
        return found.size() > static_cast<std::size_t>(which) ? found[which] : nullptr;
    }

    // Sends a real press and release, so `clicked` is emitted and its handlers run. `setChecked`
    // changes a button without that signal, which tests use to set up a state without triggering a
    // click.
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    QListView* list() { return named<QListView>("t2_list"); }

    // The items the rows stand for, in row order.
    QStringList listed() {
        QStringList items;
        for (int i = 0; i < list()->model()->rowCount(); ++i) {
            const QVariant item = list()->model()->index(i, 0).data(PairingModel::item_role);
            // A row beside a blank line of the editor stands for no item and is left out, so the
            // result can be shorter than the model.
            if (item.isValid()) items << item.toString();
        }
        return items;
    }

    NewNamesEditor* editor() { return named<NewNamesEditor>("t2_new_text"); }

    // Where on the screen a row and a line of the editor (counted as the editor's scroll bar counts lines)
    // stand.
    int row_centre(int row) {
        // Screen coordinates make this value comparable with `line_centre`, which comes from
        // another widget.
        const QRect r = list()->visualRect(list()->model()->index(row, 0));
        return list()->viewport()->mapToGlobal(r.center()).y();
    }
    int line_centre(int line) {
        const QTextBlock block = new_text()->document()->findBlockByLineNumber(line);
        // Called for its effect, not its result: it lays the block out if that has not happened
        // yet. Without it a block that was never painted has no lines for `lineAt` to find.
        new_text()->document()->documentLayout()->blockBoundingRect(block);
        QTextCursor cursor(block);
        // `textStart` counts from the beginning of the block, while the cursor needs a position in
        // the document.
        cursor.setPosition(block.position() + block.layout()->lineAt(line - block.firstLineNumber()).textStart());
        return new_text()->viewport()->mapToGlobal(new_text()->cursorRect(cursor).center()).y();
    }

    // The rows as the list shows them.
    QStringList rows() {
        QStringList texts;
        for (int i = 0; i < list()->model()->rowCount(); ++i) texts << list()->model()->index(i, 0).data().toString();
        return texts;
    }

    void load(const TempFolder& folder) {
        source_entry()->setText(q(folder.path()));
        page->load();
    }

    void apply() { click(button(QStringLiteral("开始重命名"))); }

    // Expects one box since the record was last cleared. With none recorded it returns an empty
    // one, so the caller's comparisons fail in the normal way instead of reading an empty list.
    RecordingDialogs::Box only_box() {
        EXPECT_EQ(dialogs->boxes.size(), 1u);
        return dialogs->boxes.empty() ? RecordingDialogs::Box{} : dialogs->boxes.back();
    }

    QMainWindow window;
    FileRenamerApp app;
    NameListPage* page;
    RecordingDialogs* dialogs = nullptr;
};
