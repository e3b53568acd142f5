#pragma once

#include <QListView>

class QPlainTextEdit;

// A list whose rows stand beside the lines of a plain-text editor: each row as tall as a line of the
// editor, the first row as far down as its first line, and the two scrolled together, so that row i stays
// beside line i however far either is scrolled. Lines are the editor's visual lines, as its scroll bar
// counts them.
class LinedUpList final : public QListView {
    Q_OBJECT

public:
    LinedUpList(QPlainTextEdit* partner, QWidget* parent = nullptr);

    // The height of one line of the partner, which every row takes.
    int line_height() const;

private:
    QPlainTextEdit* partner_;
};
