/*
 * Sets up the window, app and page that the page's tests share, with helpers that press keys and
 * buttons as a user would. A test puts values into the fields, triggers a refresh, then reads the
 * preview, which first waits until the page has none pending. Message boxes and folder pickers go
 * to the recording dialogs, where last_box() reads the newest box.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QString>
#include <QTest>

#include "app/file_renamer_app.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_page.h"
#include "tests/pages/numbering/qstring_printer.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

// The real main window with the Numbering page, boxes recorded instead of shown. The page's controls are
// reached by their object names.
class NumberingPageTest : public ::testing::Test {
protected:
    NumberingPageTest() : app(&window), page(app.numbering_page()) {
        auto recording = std::make_unique<RecordingDialogs>();
        // The pointer is taken before the move, which hands ownership to the app and leaves the
        // local unique_ptr empty.
        dialogs = recording.get();
        app.set_dialogs(std::move(recording));
        app.set_journal_folder(journals.path());
        window.show();
    }

    template <typename W>
    W* named(const char* object_name) const {
        auto* widget = page->findChild<W*>(QString::fromLatin1(object_name));
        // A missing control records a failure but null is still returned, so callers that use the
        // result depend on the name being right.
        EXPECT_NE(widget, nullptr) << object_name;
        return widget;
    }

    QLineEdit* entry() const { return named<QLineEdit>("t1_entry"); }
    QRadioButton* file_button() const { return named<QRadioButton>("t1_target_file"); }
    QRadioButton* dir_button() const { return named<QRadioButton>("t1_target_dir"); }
    QCheckBox* pad_zero_box() const { return named<QCheckBox>("t1_pad_zero"); }
    QLineEdit* digits_field() const { return named<QLineEdit>("t1_digits"); }
    QLineEdit* prefix_field() const { return named<QLineEdit>("t1_prefix"); }
    QCheckBox* use_ext_filter_box() const { return named<QCheckBox>("t1_use_ext_filter"); }
    QLineEdit* ext_field() const { return named<QLineEdit>("t1_ext"); }
    QCheckBox* remove_enable_box() const { return named<QCheckBox>("t1_remove_enable"); }
    QLineEdit* remove_text_field() const { return named<QLineEdit>("t1_remove_text"); }
    LineTextView* preview_view() const { return named<LineTextView>("t1_preview"); }

    QPushButton* push_button(const QString& text) const {
        for (auto* b : page->findChildren<QPushButton*>()) {
            if (b->accessibleName() == text) return b;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    // The preview once the one asked for last is shown: it is made off the GUI thread.
    QString preview() const {
        wait_for_preview();
        return preview_view()->plain_text();
    }

    void wait_for_preview() const {
        QSignalSpy shown(page, &NumberingPage::preview_shown);
        // Waiting runs the event loop so that the signal can arrive; the pending state is checked
        // again after each signal, because a newer request may still be open.
        while (page->preview_pending()) {
            if (!shown.wait(60'000)) {
                ADD_FAILURE() << "no preview within a minute";
                return;
            }
        }
    }

    void set_folder(const std::filesystem::path& folder) const {
        // setText() sends no key events, and the preview does not follow from it alone: call
        // refresh_by_key() or use another trigger afterwards.
        entry()->setText(QString::fromStdString(folder.string()));
    }

    // Replaces the field's text the way a user does: select all, then type, one key at a time.
    static void type(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        // Each UTF-16 unit goes in as the event's text, so characters without a key of their own,
        // such as 拷, can be typed; an empty text just leaves the field cleared.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // A key release that changes nothing in the field.
    static void release_key_in(QLineEdit* field) { QTest::keyClick(field, Qt::Key_End); }

    void refresh_by_key() const { release_key_in(prefix_field()); }
    void start() const { push_button(QStringLiteral("开始重命名"))->click(); }
    void random() const { push_button(QStringLiteral("随机重命名"))->click(); }

    QString last_box() const {
        if (dialogs->boxes.empty()) return QStringLiteral("(no box)");
        const auto& b = dialogs->boxes.back();
        return b.kind + QLatin1Char('|') + b.title + QLatin1Char('|') + b.text;
    }

    // Members are built from here down and destroyed in reverse: the app needs the window's
    // address, the page comes from the app, and the journal folder outlives them.
    TempFolder journals;
    QMainWindow window;
    FileRenamerApp app;
    NumberingPage* page;
    RecordingDialogs* dialogs = nullptr;
};
