#pragma once

#include <functional>

#include <QObject>

class QDropEvent;

// Turns a line edit into a target for dropped files and folders: it accepts drags that carry URLs or text
// and hands the drop to `on_drop` instead of letting the field insert the dropped text.
class DropTarget final : public QObject {
    Q_OBJECT
public:
    DropTarget(QObject* parent, std::function<void(QDropEvent*)> on_drop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QDropEvent*)> on_drop_;
};
