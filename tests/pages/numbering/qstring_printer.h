#pragma once

#include <ostream>

#include <QString>

// gtest would print a QString as a list of UTF-16 units. Every test file that compares QStrings includes
// this, so all of them print the same way.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
