/*
 * Shows text as a list of rows while keeping the feel of a plain text view. The setters turn their
 * input into a PreviewLines object for LineListModel and note in ends_with_line_break_ whether the
 * text ended with a break, which plain_text needs to rebuild it. The copy action and the copy key
 * both go through copy_selection, which joins the selected rows in line order.
 */
#include "pages/numbering/line_text_view.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "gui/qt_text.h"
#include "pages/numbering/line_list_model.h"
#include "pages/numbering/line_text_view_accessible.h"

namespace {

// All rows share the first row's height; that row may be plain ASCII while later ones need a taller
// fallback font for Chinese text, so every row is made tall enough for both.
class EvenRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Takes the larger of two heights: if the base hint is 16 and the mixed sample measures 18,
    // the row gets 18 + 2 = 20.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int tallest = option.fontMetrics.boundingRect(QStringLiteral("汉Ag→")).height() + 2;
        size.setHeight(std::max(size.height(), tallest));
        return size;
    }
};

}  // namespace

LineTextView::LineTextView(QWidget* parent) : QListView(parent), model_(new LineListModel(this)) {
    // Installing a factory twice keeps one.
    QAccessible::installFactory(line_text_view_accessible);
    setModel(model_);
    setItemDelegate(new EvenRowDelegate(this));
    // Lets the view measure one row and reuse its size, so a long list is not measured line by
    // line. It holds only because the delegate makes the rows equally tall.
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* copy = new QAction(tr("复制"), this);
    connect(copy, &QAction::triggered, this, [this] { copy_selection(); });
    auto* select_all_lines = new QAction(tr("全选"), this);
    connect(select_all_lines, &QAction::triggered, this, [this] { selectAll(); });
    addAction(copy);
    addAction(select_all_lines);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void LineTextView::set_lines(std::vector<std::string> lines) {
    set_line_source(std::make_shared<const numbering::TextLines>(std::move(lines)));
}

void LineTextView::set_line_source(std::shared_ptr<const numbering::PreviewLines> lines) {
    // Read before the move below, which leaves `lines` null. An empty source has no last line, so
    // it has no closing break either.
    ends_with_line_break_ = lines->size() > 0;
    model_->reset_lines(std::move(lines));
}

void LineTextView::set_plain_text(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::vector<std::string> lines;
    qsizetype start = 0;
    // Splits the UTF-8 bytes at '\n', which never occurs inside a multi-byte character. "a\nb" and
    // "a\nb\n" both give the rows "a" and "b"; only the flag set below tells them apart. A lone
    // "\n" gives one empty row.
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', start)) {
        lines.emplace_back(bytes.constData() + start, static_cast<std::size_t>(at - start));
        start = at + 1;
    }
    // What follows the last break is a line of its own only when it is not empty.
    if (start < bytes.size())
        lines.emplace_back(bytes.constData() + start, static_cast<std::size_t>(bytes.size() - start));
    ends_with_line_break_ = !bytes.isEmpty() && bytes.endsWith('\n');
    model_->reset_lines(std::make_shared<const numbering::TextLines>(std::move(lines)));
}

QString LineTextView::plain_text() const {
    const numbering::PreviewLines& lines = model_->lines();
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines.line(i);
    }
    if (ends_with_line_break_) text += '\n';
    return qstring_from_utf8(text);
}

QString LineTextView::selected_text() const {
    std::vector<int> rows;
    // Ranges come in the order they were selected, not from top to bottom, so the rows are
    // gathered, sorted and freed of duplicates first. Selecting rows 7 to 8 and then 2 gives 2, 7,
    // 8.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::string text;
    for (int row : rows) {
        if (row != rows.front()) text += '\n';
        text += model_->lines().line(static_cast<std::size_t>(row));
    }
    return qstring_from_utf8(text);
}

void LineTextView::copy_selection() const {
    // Without a selection the clipboard keeps what it holds.
    if (!selectionModel()->hasSelection()) return;
    QGuiApplication::clipboard()->setText(selected_text());
}

void LineTextView::keyPressEvent(QKeyEvent* event) {
    // The base class copies only the current row; a text view copies everything selected.
    if (event == QKeySequence::Copy) {
        copy_selection();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}
