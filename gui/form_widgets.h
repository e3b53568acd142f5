#pragma once

#include <QString>

class QHBoxLayout;
class QLineEdit;
class QWidget;

// The controls of a page's forms. Each is announced by a screen reader by its own text or label, never
// by the title of the group around it, which reads the same for every control of a group.

// A button, check box or radio button showing `text`, with `object_name` unless that is null.
template <typename Button>
Button* make_button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new Button(text, parent);
    button->setAccessibleName(text);
    if (object_name) button->setObjectName(QString::fromLatin1(object_name));
    return button;
}

// A text field announced by `accessible_name`, the text of the label beside it.
QLineEdit* make_field(const char* object_name, const QString& accessible_name, QWidget* parent);

// A row with no margins and no spacing: every gap in it is placed by hand.
QHBoxLayout* tight_row();

// Adds `widget` with `left` pixels before and `right` pixels after it, like a padding on both sides.
void add_padded(QHBoxLayout* row, QWidget* widget, int left, int right);

// Makes a field as wide as `chars` digits of its font, plus its frame and QLineEdit's fixed two-pixel
// inner margin on each side.
void set_width_in_chars(QLineEdit* field, int chars);
