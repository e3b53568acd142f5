#pragma once

#include <functional>

#include <QCoreApplication>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// How one path row of a page looks: a titled group holding the path field, which stretches, and the
// button that opens a picker for it.
struct PathRowLook {
    QString title{};
    const char* field_name = nullptr;
    QString field_accessible_name{};
    QString button_text = QCoreApplication::translate("PathRow", "浏览...");
    const char* button_name = nullptr;
    // Empty: the button's text. Two rows of a page whose buttons read alike tell them apart here.
    QString button_accessible_name{};
    int gap_after_button = 6;
};

struct PathRow {
    QGroupBox* group = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
};

// The row, with the button calling `on_browse` and Enter in the field calling `on_enter` (unless empty).
// Whether the field takes drops is the page's choice, made for all its fields at once (install_drop_targets).
PathRow make_path_row(const PathRowLook& look, QWidget* parent, const std::function<void()>& on_browse,
                      const std::function<void()>& on_enter = {});
