#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QListView>
#include <QString>

#include "pages/numbering/preview_lines.h"

class LineListModel;

// A read-only multi-line text view that lays out only the lines on screen, so that a preview of a whole
// camera folder appears at once. It reads and replaces its content as one text, lets the user select
// lines and copy them, never wraps and scrolls vertically only.
class LineTextView final : public QListView {
    Q_OBJECT

public:
    explicit LineTextView(QWidget* parent = nullptr);

    // Replaces the content with these lines, each of them ending with a line break.
    void set_lines(std::vector<std::string> lines);
    // The same with lines made as they are shown.
    void set_line_source(std::shared_ptr<const numbering::PreviewLines> lines);
    void set_plain_text(const QString& text);
    QString plain_text() const;

    // The selected lines, top to bottom, joined by line breaks.
    QString selected_text() const;
    void copy_selection() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    LineListModel* model_;
    // The last line of a text either ends with a line break or not; the rows alone cannot tell.
    bool ends_with_line_break_ = false;
};
