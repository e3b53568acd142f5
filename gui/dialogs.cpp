#include "gui/dialogs.h"

#include <vector>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"
#include "gui/message_box_fit.h"
#include "gui/qt_text.h"

QString picker_folder(const QString& field_text) {
    const std::string trimmed = engine::text::trim(utf8_from_qstring(field_text));
    if (trimmed.empty() || !engine::fs::is_existing_folder(engine::path_from_utf8(trimmed))) return {};
    return qstring_from_utf8(trimmed);
}

namespace {

// Every text is plain: a file name such as "<b>.txt" must not be read as markup.
void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    fit_text_to_screen(box);
    box.exec();
}

}  // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

void QtDialogs::information(const QString& title, const QString& text) {
    show_box(parent_, QMessageBox::Information, title, text);
}

void QtDialogs::warning(const QString& title, const QString& text) {
    show_box(parent_, QMessageBox::Warning, title, text);
}

void QtDialogs::error(const QString& title, const QString& text) {
    show_box(parent_, QMessageBox::Critical, title, text);
}

std::optional<int> QtDialogs::ask(const QString& title, const QString& text, const QStringList& buttons) {
    QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    std::vector<QAbstractButton*> added;
    for (const QString& label : buttons) {
        added.push_back(box.addButton(label, added.empty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
    }
    fit_text_to_screen(box);
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i) {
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
    const QString file = QFileDialog::getOpenFileName(parent_, title, start, filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

std::optional<QString> QtDialogs::pick_save_file(const QString& title, const QString& filter, const QString& start) {
    const QString file = QFileDialog::getSaveFileName(parent_, title, start, filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}
