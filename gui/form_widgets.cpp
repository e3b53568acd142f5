/*
 * Builds text fields and gap-free rows for forms, and sizes fields by their font.
 */
#include "gui/form_widgets.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>

QLineEdit* make_field(const char* object_name, const QString& accessible_name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(object_name));
    field->setAccessibleName(accessible_name);
    return field;
}

// The row has no parent, so it belongs to the caller until it is put into a layout.
QHBoxLayout* tight_row() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

void add_padded(QHBoxLayout* row, QWidget* widget, int left, int right) {
    if (left > 0) row->addSpacing(left);
    row->addWidget(widget);
    if (right > 0) row->addSpacing(right);
}

void set_width_in_chars(QLineEdit* field, int chars) {
    constexpr int line_edit_inner_margins = 2 * 2;
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    // With a digit 7 pixels wide, a 1-pixel frame and `chars` = 10, the width is 70 + 2 + 4 = 76.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 2 * frame +
                         line_edit_inner_margins);
}
