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
#include <QString>
#include <QTest>

#include "app/file_renamer_app.h"
#include "pages/numbering/line_text_view.h"
#include "tests/pages/numbering/qstring_printer.h"
#include "tests/support/recording_dialogs.h"

// The real main window with the Numbering page, boxes recorded instead of shown.
class NumberingPageTest : public ::testing::Test {
protected:
    NumberingPageTest() : app(&window) {
        auto recording = std::make_unique<RecordingDialogs>();
        dialogs = recording.get();
        app.set_dialogs(std::move(recording));
        window.show();
    }

    QPushButton* push_button(const QString& text) const {
        for (auto* b : app.tab1->findChildren<QPushButton*>()) {
            if (b->accessibleName() == text) return b;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    QString preview() const { return app.t1_preview->plain_text(); }

    void set_folder(const std::filesystem::path& folder) const { app.t1_entry->setText(QString::fromStdString(folder.string())); }

    // Replaces the field's text the way a user does: select all, then type, one key at a time.
    static void type(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // A key release that changes nothing in the field.
    static void release_key_in(QLineEdit* field) { QTest::keyClick(field, Qt::Key_End); }

    void refresh_by_key() const { release_key_in(app.t1_prefix_field); }
    void start() const { push_button(QStringLiteral("开始重命名"))->click(); }
    void random() const { push_button(QStringLiteral("随机重命名"))->click(); }

    QString last_box() const {
        if (dialogs->boxes.empty()) return QStringLiteral("(no box)");
        const auto& b = dialogs->boxes.back();
        return b.kind + QLatin1Char('|') + b.title + QLatin1Char('|') + b.text;
    }

    QMainWindow window;
    FileRenamerApp app;
    RecordingDialogs* dialogs = nullptr;
};
