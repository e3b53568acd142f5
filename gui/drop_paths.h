#pragma once

#include <vector>

#include <QString>

class QMimeData;

// Splits a text in the Tcl list format that desktop drop bridges deliver: white space separates elements,
// braces group an element that contains white space, and one pair of braces left around an element is removed.
std::vector<QString> split_drop_text(const QString& text);

// The dropped paths in drop order: the local paths of the URLs when the data carries URLs (remote ones are
// not paths and are left out), otherwise its text split as above.
std::vector<QString> dropped_paths(const QMimeData& data);
