#pragma once

#include <QString>

class QLineEdit;

// The text of one entry field, read and written like a variable: what the user types is the value, and
// setting the value shows it in the field.
class BoundText {
public:
    BoundText() = default;
    explicit BoundText(QLineEdit* field);

    QString get() const;
    void set(const QString& text) const;

private:
    QLineEdit* field_ = nullptr;
};
