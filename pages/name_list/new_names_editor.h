#pragma once

#include <functional>

#include <QPlainTextEdit>
#include <QString>

class QPaintEvent;
class QResizeEvent;

// The editor of the new names, one per line, without wrapping, with a gutter at its left that says beside
// each line what a pass makes of it (painted like a line-number area). Lines are the editor's visual
// lines, counted from 0 as its vertical scroll bar counts them.
class NewNamesEditor final : public QPlainTextEdit {
    Q_OBJECT

public:
    struct Mark {
        QString text;
        bool alert = false;  // shown in the colour of a failure
    };
    // The mark of a line; asked only for the lines in view, each time the gutter is painted.
    using MarkOf = std::function<Mark(int line)>;

    // `skipped_mark` is the mark of a skipped line ("跳过"), which the gutter always has room for.
    explicit NewNamesEditor(QString skipped_mark, QWidget* parent = nullptr);

    // Shows the marks of a new pairing. The gutter is made wide enough for the skipped mark and for numbers
    // of `widest_number`'s digits.
    void show_marks(MarkOf mark_of, int widest_number);
    Mark mark(int line) const { return mark_of_ ? mark_of_(line) : Mark{}; }

    // Lays out the blocks that hold a line separator (U+2028). The editor lays out a block only once it
    // shows it and counts every other block as one line, so until then its scroll bar would count fewer
    // lines than the text holds.
    void count_every_line();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class NewNamesGutter;
    // In the margin the viewport leaves at the left of the frame's inside.
    void place_gutter();
    void paint_gutter(QPaintEvent* event);

    QString skipped_mark_;
    QWidget* gutter_;
    MarkOf mark_of_;
    int gutter_width_ = 0;
};
