/*
 * Puts up the program's modal boxes and file pickers with Qt's own widgets and turns their answers
 * into optionals, where an empty one stands for a cancel. The three message calls share one helper
 * that keeps the text plain and fits the box to the screen. The question box is built separately
 * because it has to map the clicked button back to an index. Message and question boxes run their
 * own event loop until they are answered, so a caller can go on with the result in its next
 * statement.
 */
#include "gui/dialogs.h"

#include <vector>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"
#include "gui/choice_dialog.h"
#include "gui/message_box_fit.h"
#include "gui/qt_text.h"

// The trimmed text is both tested and returned, so " D:/photos " opens at "D:/photos". Blank text
// stops at the first condition and never reaches the file system.
QString picker_folder(const QString& field_text) {
    const std::string trimmed = engine::text::trim(utf8_from_qstring(field_text));
    if (trimmed.empty() || !engine::fs::is_existing_folder(engine::path_from_utf8(trimmed))) return {};
    return qstring_from_utf8(trimmed);
}

namespace {

// Every text is plain: a file name such as "<b>.txt" must not be read as markup.
void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    // The box starts with no text and gets it only after the format is plain, because the default
    // format guesses whether a string is rich text.
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    fit_text_to_screen(box);
    box.exec();
}

// "xlsx" for "Excel 工作簿 (*.xlsx)": the extension of the filter's first pattern.
QString suffix_of(const QString& name_filter) {
    // For "CSV (*.csv)" the pattern starts at 5, `end` runs from 7 to the ")" at 10, and mid(7, 3)
    // gives "csv". A space ends the scan too, so "*.xlsx *.xls" gives "xlsx".
    const qsizetype start = name_filter.indexOf(QStringLiteral("*."));
    if (start < 0) return {};
    qsizetype end = start + 2;
    while (end < name_filter.size() && name_filter[end] != u' ' && name_filter[end] != u')') ++end;
    return name_filter.mid(start + 2, end - start - 2);
}

}  // namespace

// The widget is only borrowed as parent of the boxes, so it has to live as long as this object is
// used.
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
        // With two labels the second is the only reject button, which Qt takes as the escape
        // button: Esc then answers 1.
        added.push_back(box.addButton(label, added.empty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
    }
    fit_text_to_screen(box);
    box.exec();
    // Found by pointer, because the platform may lay the buttons out in another order than
    // `buttons`. When no button was clicked the pointer is null and matches no entry.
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
    QFileDialog dialog(parent_, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the default suffix before it checks whether the file exists, so its question about
    // replacing a file is asked of the name that will be written.
    dialog.setDefaultSuffix(suffix_of(dialog.selectedNameFilter()));
    // The suffix follows the format picked in the dialog: after a switch to CSV a bare "list"
    // becomes "list.csv", not a name with the first format's extension.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& name_filter) { dialog.setDefaultSuffix(suffix_of(name_filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<Choice> QtDialogs::choose(const QString& title, const QString& text, const QStringList& options,
                                        const QString& check_text, Choice initial) {
    return run_choice_dialog(parent_, {title, text, options, check_text, initial});
}
