#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

// What a choice box answers: the option chosen, by index, and whether its check box is ticked.
struct Choice {
    int option = 0;
    bool checked = false;
};

// Every modal box and picker of the program goes through this interface, so tests can record what the
// user would have seen and answer pickers without a human.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void information(const QString& title, const QString& text) = 0;
    virtual void warning(const QString& title, const QString& text) = 0;
    virtual void error(const QString& title, const QString& text) = 0;
    // A question answered by one of `buttons`: the index of the one chosen, or nothing when the box was
    // closed without a choice.
    virtual std::optional<int> ask(const QString& title, const QString& text, const QStringList& buttons) = 0;

    // Empty when the user cancels. A picker opens at `start` (a folder, or a file to select in its folder);
    // an empty `start` leaves the place to the picker.
    virtual std::optional<QString> pick_folder(const QString& title, const QString& start) = 0;
    // `filter` is a Qt name filter such as "Excel files (*.xlsx *.xls)".
    virtual std::optional<QString> pick_file(const QString& title, const QString& filter, const QString& start) = 0;
    // The file to write, for a save: `filter` lists the formats ("Excel 工作簿 (*.xlsx);;CSV (*.csv)"), and a
    // name typed without an extension gets the one of the format chosen. The picker itself asks before it
    // names a file that exists, so an answer that names one means the user agreed to replace it.
    virtual std::optional<QString> pick_save_file(const QString& title, const QString& filter,
                                                  const QString& start) = 0;

    // A choice among `options`, one of which is chosen at a time, with a check box `check_text` below them;
    // `initial` is what the box shows first. Nothing when the user cancels.
    virtual std::optional<Choice> choose(const QString& title, const QString& text, const QStringList& options,
                                         const QString& check_text, Choice initial) = 0;
};

// Where a picker for a path field opens: the field's text, trimmed, when it names an existing folder;
// otherwise empty.
QString picker_folder(const QString& field_text);

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent);

    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    std::optional<int> ask(const QString& title, const QString& text, const QStringList& buttons) override;
    std::optional<QString> pick_folder(const QString& title, const QString& start) override;
    std::optional<QString> pick_file(const QString& title, const QString& filter, const QString& start) override;
    std::optional<QString> pick_save_file(const QString& title, const QString& filter, const QString& start) override;
    std::optional<Choice> choose(const QString& title, const QString& text, const QStringList& options,
                                 const QString& check_text, Choice initial) override;

private:
    QWidget* parent_;
};
