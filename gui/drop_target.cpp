/*
 * Takes over drag and drop on chosen line edits by filtering their events and passing a drop to a
 * callback. Returning true ends an event there, so the field's own drop handling never sees it.
 */
#include "gui/drop_target.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>

DropTarget::DropTarget(QObject* parent, std::function<void(const QMimeData&)> on_drop)
    : QObject(parent), on_drop_(std::move(on_drop)) {}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The cast holds for DragEnter as well, since QDragEnterEvent derives from
            // QDragMoveEvent.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const QMimeData* data = drag->mimeData();
            if (data && (data->hasUrls() || data->hasText())) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            drop->acceptProposedAction();
            on_drop_(*drop->mimeData());
            return true;
        }
        default: return QObject::eventFilter(watched, event);
    }
}

void install_drop_targets(QWidget& page, const std::vector<DropField>& fields) {
    // The search is recursive and reaches fields in nested groups. It has to come before the loop
    // that turns the listed fields on again.
    for (auto* field : page.findChildren<QLineEdit*>()) field->setAcceptDrops(false);
    for (const auto& [field, on_drop] : fields) {
        field->setAcceptDrops(true);
        // The field is the filter's parent and deletes it along with itself.
        field->installEventFilter(new DropTarget(field, on_drop));
    }
}
