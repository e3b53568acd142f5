/*
 * Builds one titled row with a stretching path field and a browse button, and hands back pointers
 * to the three widgets.
 */
#include "gui/path_row.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "gui/form_widgets.h"

PathRow make_path_row(const PathRowLook& look, QWidget* parent, const std::function<void()>& on_browse,
                      const std::function<void()>& on_enter) {
    PathRow row;
    row.group = new QGroupBox(look.title, parent);
    auto* layout = tight_row();
    row.group->setLayout(layout);
    layout->setContentsMargins(10, 10, 10, 10);
    row.field = make_field(look.field_name, look.field_accessible_name, row.group);
    layout->addWidget(row.field, 1);
    row.button = make_button<QPushButton>(look.button_text, look.button_name, row.group);
    // An empty name is not set, which leaves Qt to take the accessible name from the button's
    // text.
    if (!look.button_accessible_name.isEmpty()) row.button->setAccessibleName(look.button_accessible_name);
    add_padded(layout, row.button, 6, look.gap_after_button);
    // With the group as context object, both connections end when the group is destroyed.
    QObject::connect(row.button, &QPushButton::clicked, row.group, on_browse);
    // An empty std::function would throw when called, so Enter is connected only if there is
    // something to call.
    if (on_enter) QObject::connect(row.field, &QLineEdit::returnPressed, row.group, on_enter);
    return row;
}
