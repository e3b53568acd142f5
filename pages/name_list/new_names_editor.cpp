/*
 * Draws a strip of marks at the left of a plain text editor and keeps it in step with the text.
 * The strip is a child widget that hands its paint events back to the editor, which holds the mark
 * callback and may call the protected block geometry functions. The editor passes its scrolls and
 * repaints on to the strip, reserves the strip's width as a viewport margin, and asks the callback
 * for marks while painting.
 */
#include "pages/name_list/new_names_editor.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

class NewNamesGutter final : public QWidget {
public:
    explicit NewNamesGutter(NewNamesEditor* editor) : QWidget(editor), editor_(editor) {
        setObjectName(QStringLiteral("t2_gutter"));
    }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->paint_gutter(event); }

private:
    NewNamesEditor* editor_;
};

namespace {

constexpr int gutter_padding = 4;

}  // namespace

NewNamesEditor::NewNamesEditor(QString skipped_mark, QWidget* parent)
    : QPlainTextEdit(parent), skipped_mark_(std::move(skipped_mark)), gutter_(new NewNamesGutter(this)) {
    // A scroll moves the pixels already painted, so only the uncovered part is painted again; any
    // other update repaints the same vertical span of the gutter.
    connect(this, &QPlainTextEdit::updateRequest, gutter_, [this](const QRect& rect, int dy) {
        if (dy != 0) {
            gutter_->scroll(0, dy);
        } else {
            gutter_->update(0, rect.y(), gutter_->width(), rect.height());
        }
    });
    // The width starts at 0, so this first call always sets the margin and places the gutter; with
    // an empty callback mark() gives blank marks.
    show_marks({}, 0);
}

void NewNamesEditor::show_marks(MarkOf mark_of, int widest_number) {
    mark_of_ = std::move(mark_of);
    const QFontMetrics metrics(font());
    // A count of 0 still gets room for one digit; 120 gets room for three nines.
    const int digits = static_cast<int>(std::to_string(std::max(widest_number, 1)).size());
    const int text_width =
        std::max(metrics.horizontalAdvance(skipped_mark_), metrics.horizontalAdvance(QLatin1Char('9')) * digits);
    const int width = text_width + 2 * gutter_padding;
    if (width != gutter_width_) {
        gutter_width_ = width;
        setViewportMargins(gutter_width_, 0, 0, 0);
        place_gutter();
    }
    gutter_->update();
}

void NewNamesEditor::count_every_line() {
    QTextDocument* doc = document();
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
        // The rectangle is dropped: the call is made for the layout it forces on the block.
        if (block.text().contains(QChar::LineSeparator)) doc->documentLayout()->blockBoundingRect(block);
    }
}

void NewNamesEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    place_gutter();
}

void NewNamesEditor::place_gutter() {
    const QRect area = contentsRect();
    gutter_->setGeometry(area.left(), area.top(), gutter_width_, area.height());
}

void NewNamesEditor::paint_gutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    const QColor plain = palette().color(QPalette::PlaceholderText);
    const QColor alert(0xc0, 0x20, 0x20);
    const int right = gutter_width_ - gutter_padding;
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF block_rect = blockBoundingGeometry(block).translated(offset);
        // Blocks run downwards, so the first one below the area to paint ends the loop.
        if (block_rect.top() > event->rect().bottom()) break;
        if (!block.isVisible()) continue;
        // A block in view has been laid out; each of its lines is a line of the gutter.
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF cell(0, block_rect.top() + line.y(), right, line.height());
            if (cell.bottom() < event->rect().top()) continue;
            const Mark mark = this->mark(block.firstLineNumber() + i);
            if (mark.text.isEmpty()) continue;
            painter.setPen(mark.alert ? alert : plain);
            // The width left here is the text width show_marks measured, so a range of numbers
            // wider than that is elided.
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter,
                             fontMetrics().elidedText(mark.text, Qt::ElideRight, right - gutter_padding));
        }
    }
}
