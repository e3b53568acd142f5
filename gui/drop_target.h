#pragma once

#include <functional>
#include <vector>

#include <QObject>

class QLineEdit;
class QMimeData;
class QWidget;

// Turns a line edit into a target for dropped files and folders: it accepts drags that carry URLs or text
// and hands the dropped data to `on_drop` instead of letting the field insert the dropped text.
class DropTarget final : public QObject {
    Q_OBJECT
public:
    DropTarget(QObject* parent, std::function<void(const QMimeData&)> on_drop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QMimeData&)> on_drop_;
};

// A path field of a page and what the page does with what is dropped on it.
struct DropField {
    QLineEdit* field;
    std::function<void(const QMimeData&)> on_drop;
};

// Makes exactly `fields` of `page` drop targets; every other line edit of the page refuses drops, which it
// would by default take as typed text.
void install_drop_targets(QWidget& page, const std::vector<DropField>& fields);
