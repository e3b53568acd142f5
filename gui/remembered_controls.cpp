#include "gui/remembered_controls.h"

#include <utility>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QVariant value_of(const QWidget* control) {
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->isChecked();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        // A choice is kept by its data where the entries carry one: their texts change with the language,
        // and their positions with what else the box offers.
        return combo->currentData().isValid() ? combo->currentData() : QVariant(combo->currentIndex());
    }
    return {};
}

// Whether `value` was usable for `control`.
bool set_value(QWidget* control, const QVariant& value) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        if (value.typeId() != QMetaType::QString) return false;
        field->setText(value.toString());
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (!value.canConvert<bool>()) return false;
        // One radio button of a group is switched on, which switches the others off; switching one off
        // would leave the group with none.
        if (qobject_cast<QRadioButton*>(button) && !value.toBool()) return true;
        button->setChecked(value.toBool());
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Compared as texts: a settings file hands every value back as one.
        const QString wanted = value.toString();
        for (int i = 0; i < combo->count(); ++i) {
            const QVariant data = combo->itemData(i);
            if ((data.isValid() ? data.toString() : QString::number(i)) == wanted) {
                combo->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }
    return false;
}

}  // namespace

RememberedControls::RememberedControls(std::vector<QWidget*> controls) : controls_(std::move(controls)) {
    for (const QWidget* control : controls_) defaults_.insert(control->objectName(), value_of(control));
}

QVariantHash RememberedControls::values() const {
    QVariantHash values;
    for (const QWidget* control : controls_) values.insert(control->objectName(), value_of(control));
    return values;
}

void RememberedControls::apply(const QVariantHash& values) const {
    for (QWidget* control : controls_) {
        const QString name = control->objectName();
        if (!set_value(control, values.value(name))) set_value(control, defaults_.value(name));
    }
}
