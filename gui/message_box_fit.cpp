/*
 * Measures a message box's text as its label would wrap it and, if it is too wide or too high,
 * puts a scrolling text view into the label's grid cell. The view's size is worked out beforehand
 * in a separate document.
 */
#include "gui/message_box_fit.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Half of the area free of task bars and docks, which leaves the rest for the icon, buttons and
// margins: 1920 by 1040 gives 960 by 520.
QSize text_room(const QMessageBox& box) {
    const QRect free_area = box.screen()->availableGeometry();
    return {free_area.width() / 2, free_area.height() / 2};
}

}  // namespace

void fit_text_to_screen(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    assert(label && grid && "QMessageBox lays its text out in a label within a grid");
    if (!label || !grid) return;
    const QString text = box.text();
    const QSize room = text_room(box);
    const QFontMetrics metrics(label->font());
    // Stands for no limit on height, yet stays far enough below INT_MAX for sums on the rectangle
    // not to overflow.
    constexpr int unbounded = INT_MAX / 4;
    const QRect by_words = metrics.boundingRect(QRect(0, 0, room.width(), unbounded), Qt::TextWordWrap, text);
    // The width can exceed the room although wrapping is on, since this wrapping breaks only
    // between words: a file name 1200 wide stays 1200 wide.
    if (by_words.width() <= room.width() && by_words.height() <= room.height()) return;

    auto* view = new QTextEdit(&box);
    view->setObjectName(QStringLiteral("box_text"));
    view->setPlainText(text);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = view->palette();
    // Gives the view the box's own background, so it looks like the label it replaces.
    palette.setColor(QPalette::Base, box.palette().color(QPalette::Window));
    view->setPalette(palette);
    // Laid out apart at the width the text will have beside a scroll bar, so that the height asked for is
    // enough whether or not the bar shows; the view lays its own document out only once it is shown.
    QTextDocument measure;
    // Font, wrapping and margin must equal the view's, or the measured height would not be the one
    // it needs.
    measure.setDefaultFont(view->font());
    measure.setDefaultTextOption(view->document()->defaultTextOption());
    measure.setDocumentMargin(view->document()->documentMargin());
    measure.setPlainText(text);
    // The document's width includes its margin on both sides: with 960 of room, a text 1200 wide
    // and a margin of 4, it is 968.
    const int text_width = std::min(room.width(), by_words.width()) + 2 * static_cast<int>(measure.documentMargin());
    measure.setTextWidth(text_width);
    const int text_height = static_cast<int>(std::ceil(measure.size().height()));
    const int scroll_bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setFixedSize(text_width + scroll_bar, std::min(room.height(), text_height));

    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    // The label is hidden but stays in the grid, and the view takes over its cell and spans.
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    label->hide();
    grid->addWidget(view, row, column, rows, columns);
}
