#pragma once

#include <vector>

#include <QString>
#include <QVariant>
#include <QVariantHash>

class QWidget;

// The fields and choices of a page that are remembered between starts, each under its control's object
// name: a line edit's text, a check box's or radio button's state, a combo box's choice. The values the
// controls hold when this is made are their defaults, which "恢复默认设置" brings back.
class RememberedControls {
public:
    // Each control is a QLineEdit, a checkable QAbstractButton or a QComboBox with an object name.
    explicit RememberedControls(std::vector<QWidget*> controls);

    QVariantHash values() const;
    // Sets every control from `values`, or to its default where `values` holds nothing usable for it
    // (missing, or of a kind the control does not take). Sets them as the program does, so that no
    // control reports the change as the user's typing.
    void apply(const QVariantHash& values) const;

private:
    std::vector<QWidget*> controls_;
    QVariantHash defaults_;
};
