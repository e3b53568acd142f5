/*
 * Describes the text view to assistive technology as a list with one plain item per row. The
 * factory wraps the view in a LineListAccessible, which creates a LineAccessible for a row on
 * first request, registers it with Qt and keeps its id. An item stores only the view and its row
 * number and reads text, position and state from the view at each query, so it follows changes of
 * content without being updated.
 */
#include "pages/numbering/line_text_view_accessible.h"

#include <unordered_map>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListView>
#include <QPointer>

#include "pages/numbering/line_text_view.h"

namespace {

class LineAccessible final : public QAccessibleInterface {
public:
    LineAccessible(QListView* view, int row) : view_(view), row_(row) {}

    int row() const { return row_; }

    // A kept item can outlast its row when the content shrinks, or the view itself, whose pointer
    // then turns null. The queries that use the index check this first.
    bool isValid() const override { return view_ && row_ < view_->model()->rowCount(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return index().data(Qt::DisplayRole).toString();
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect on_viewport = view_->visualRect(index());
        // visualRect is relative to the viewport, while accessibility clients expect screen
        // coordinates.
        return QRect(view_->viewport()->mapToGlobal(on_viewport.topLeft()), on_viewport.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.readOnly = true;
        state.selectable = true;
        state.focusable = true;
        state.multiSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
        state.selected = view_->selectionModel()->isSelected(index());
        state.focused = view_->hasFocus() && view_->currentIndex() == index();
        // A row scrolled out of the viewport still exists as an item but is reported as invisible.
        state.invisible = !view_->viewport()->rect().intersects(view_->visualRect(index()));
        return state;
    }

private:
    QModelIndex index() const { return view_->model()->index(row_, 0); }

    QPointer<QListView> view_;
    int row_;
};

class LineListAccessible final : public QAccessibleWidget {
public:
    explicit LineListAccessible(QListView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~LineListAccessible() override {
        // Registered interfaces stay in Qt's cache until deleted, so the list must release each
        // one it made.
        for (const auto& [row, id] : lines_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return view()->model()->rowCount(); }

    // Made when first asked for and kept, since assistive technology refers to an item by its identity.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (const auto known = lines_.find(index); known != lines_.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        auto* line = new LineAccessible(view(), index);
        lines_.emplace(index, QAccessible::registerAccessibleInterface(line));
        return line;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* line = dynamic_cast<const LineAccessible*>(child);
        // Comparing the parent keeps an item of another view from being given a row here; a null
        // or foreign interface fails the cast and gives -1.
        return line && line->parent() == this ? line->row() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // indexAt takes viewport coordinates, so the screen point is converted first; a point
        // below the last row hits no item.
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        if (!view()->hasFocus() || !view()->currentIndex().isValid()) return nullptr;
        return child(view()->currentIndex().row());
    }

private:
    QListView* view() const { return static_cast<QListView*>(widget()); }

    // Keyed by row, so after a reset the same item speaks for whatever line now has that row.
    // Mutable because the const child() fills it.
    mutable std::unordered_map<int, QAccessible::Id> lines_;
};

}  // namespace

QAccessibleInterface* line_text_view_accessible(const QString& class_name, QObject* object) {
    // Returning null leaves other classes to Qt's other factories.
    if (class_name != QLatin1String(LineTextView::staticMetaObject.className())) return nullptr;
    auto* view = qobject_cast<QListView*>(object);
    return view ? new LineListAccessible(view) : nullptr;
}
