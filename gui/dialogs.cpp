/*
 * Implements the program's boxes and pickers with Qt's modal dialogs, all placed over one parent
 * widget. Each call blocks until the user answers, and a picker's empty string or a box without a
 * matching button becomes an empty optional.
 */
#include "gui/dialogs.h"

#include <vector>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "engine/file_system.h"
#include "engine/path_text.h"
#include "engine/unicode_text.h"
#include "gui/qt_text.h"

QString picker_folder(const QString& field_text) {
    const std::string trimmed = engine::text::trim(utf8_from_qstring(field_text));
    // A blank field is settled before the file system is asked.
    if (trimmed.empty() || !engine::fs::is_existing_folder(engine::path_from_utf8(trimmed))) return {};
    return qstring_from_utf8(trimmed);
}

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

void QtDialogs::information(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text);
}

void QtDialogs::warning(const QString& title, const QString& text) { QMessageBox::warning(parent_, title, text); }

void QtDialogs::error(const QString& title, const QString& text) { QMessageBox::critical(parent_, title, text); }

std::optional<int> QtDialogs::ask(const QString& title, const QString& text, const QStringList& buttons) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent_);
    std::vector<QAbstractButton*> added;
    for (const QString& label : buttons) {
        // The first label alone gets the accept role. When exactly one other button follows, Qt
        // treats Escape as a press on it, so a two-button question dismissed that way returns 1.
        added.push_back(box.addButton(label, added.empty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
    }
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i) {
        // Matched by pointer, since the platform may lay buttons out by role in another order than
        // `buttons`.
        if (box.clickedButton() == added[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<QString> QtDialogs::pick_folder(const QString& title, const QString& start) {
    const QString folder = QFileDialog::getExistingDirectory(parent_, title, start);
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

std::optional<QString> QtDialogs::pick_file(const QString& title, const QString& filter, const QString& start) {
    // Qt takes the start before the filter, the reverse of this method's own order.
    const QString file = QFileDialog::getOpenFileName(parent_, title, start, filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}
