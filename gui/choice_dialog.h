#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "gui/dialogs.h"

class QWidget;

// What a choice box shows: see Dialogs::choose.
struct ChoiceRequest {
    QString title;
    QString text;
    QStringList options;
    QString check_text;
    Choice initial;
};

// The box QtDialogs::choose shows: the text, the options as radio buttons side by side (object names
// `choice_option_0`, `choice_option_1`, …), the check box `choice_check`, and 确定 / 取消. Enter takes
// what is chosen; Esc and the close button cancel.
std::optional<Choice> run_choice_dialog(QWidget* parent, const ChoiceRequest& request);
