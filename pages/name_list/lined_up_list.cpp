#include "pages/name_list/lined_up_list.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

class LineHighDelegate final : public QStyledItemDelegate {
public:
    explicit LineHighDelegate(LinedUpList* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), list_->line_height()};
    }

private:
    const LinedUpList* list_;
};

}  // namespace

LinedUpList::LinedUpList(QPlainTextEdit* partner, QWidget* parent) : QListView(parent), partner_(partner) {
    setItemDelegate(new LineHighDelegate(this));
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Both scroll bars count whole lines: the editor's by text block, the list's by row.
    QScrollBar* own = verticalScrollBar();
    QScrollBar* theirs = partner_->verticalScrollBar();
    connect(theirs, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    connect(own, &QScrollBar::valueChanged, theirs, &QScrollBar::setValue);

    // The editor sets its first line below a margin inside its frame, and the margin scrolls away with
    // that line; the rows keep the same distance from the top.
    const int margin = qRound(partner_->document()->documentMargin());
    const auto follow_margin = [this, margin](int first_row) {
        setViewportMargins(0, first_row == 0 ? margin : 0, 0, 0);
    };
    follow_margin(own->value());
    connect(own, &QScrollBar::valueChanged, this, follow_margin);
}

int LinedUpList::line_height() const {
    const QTextDocument* document = partner_->document();
    const QTextBlock first = document->firstBlock();
    qreal height = document->documentLayout()->blockBoundingRect(first).height();
    // The last block's rectangle also holds the document's bottom margin, and a block broken by line
    // separators holds several lines.
    if (!first.next().isValid()) height -= document->documentMargin();
    return qRound(height / std::max(first.layout()->lineCount(), 1));
}
