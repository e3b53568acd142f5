#pragma once

class QWidget;

// Return and Enter press the focused push button of `window`, as Space does: outside dialogs Qt leaves
// them to the window, where they do nothing. Dialogs keep their own rule (Return presses the default
// button), so their buttons are left alone.
void press_buttons_on_return(QWidget& window);
