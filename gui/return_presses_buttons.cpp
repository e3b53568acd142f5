/*
 * Makes Return and Enter click the focused push button through one event filter shared by the
 * window's buttons.
 */
#include "gui/return_presses_buttons.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QWidget>

namespace {

class ReturnPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Enter on the number pad carries KeypadModifier, so that one is allowed; Ctrl, Shift or
        // Alt leaves the key alone.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled() || qobject_cast<QDialog*>(button->window())) return false;
        // Shown pressed for a moment, as a click or Space shows it; the click itself follows.
        button->animateClick();
        // True stops the key press here, so the button and its parents do not see it.
        return true;
    }
};

}  // namespace

// Only buttons that exist at this call get the filter, so call it once the window is built. The
// window owns the filter.
void press_buttons_on_return(QWidget& window) {
    auto* filter = new ReturnPressesButton(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) button->installEventFilter(filter);
}
