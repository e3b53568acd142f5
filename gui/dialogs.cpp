#include "gui/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

void QtDialogs::information(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text);
}

void QtDialogs::warning(const QString& title, const QString& text) { QMessageBox::warning(parent_, title, text); }

void QtDialogs::error(const QString& title, const QString& text) { QMessageBox::critical(parent_, title, text); }

std::optional<QString> QtDialogs::pick_folder(const QString& title) {
    const QString folder = QFileDialog::getExistingDirectory(parent_, title);
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

std::optional<QString> QtDialogs::pick_file(const QString& title, const QString& filter) {
    const QString file = QFileDialog::getOpenFileName(parent_, title, QString(), filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}
