#include "gui/dialogs.h"

#include <vector>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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
        added.push_back(box.addButton(label, added.empty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
    }
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (box.clickedButton() == added[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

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
