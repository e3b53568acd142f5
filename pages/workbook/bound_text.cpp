/*
 * Passes every read and write straight to the line edit and keeps no copy of the text.
 */
#include "pages/workbook/bound_text.h"

#include <QLineEdit>

BoundText::BoundText(QLineEdit* field) : field_(field) {}

QString BoundText::get() const { return field_->text(); }

void BoundText::set(const QString& text) const { field_->setText(text); }
