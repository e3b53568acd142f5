#pragma once

class QMessageBox;

// Keeps a message box within the free area of its screen, whatever its text. A text that fits is left to
// the box's own label. A longer one (file names have no spaces to break at, and a summary lists ten
// failures, each with two names) moves into a read-only view in the label's place, which breaks lines
// anywhere they need to and scrolls past half the screen's height; its text can be selected and copied
// as the label's could. Call it once the box has its text.
void fit_text_to_screen(QMessageBox& box);
