#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What assistive technology is told of a LineTextView: a list of its lines, each a plain item with its
// text and whether it is selected. Qt's own item views give every row a "Toggle" action, which makes a
// line of a preview sound like something to switch on or off. An accessibility factory: it answers for
// LineTextView and for nothing else.
QAccessibleInterface* line_text_view_accessible(const QString& class_name, QObject* object);
