/*
 * Builds a modal dialog from the request, with a row of radio buttons, one check box and OK and
 * Cancel, and blocks until the user answers. The result is read from the widgets only after OK;
 * cancelling or closing the dialog gives nothing.
 */
#include "gui/choice_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/form_widgets.h"

std::optional<Choice> run_choice_dialog(QWidget* parent, const ChoiceRequest& request) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("choice_dialog"));
    dialog.setWindowTitle(request.title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(request.text, &dialog);
    // Keeps Qt from detecting rich text, so markup characters in the message show literally.
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    auto* options = new QButtonGroup(&dialog);
    auto* row = new QHBoxLayout();
    for (int i = 0; i < request.options.size(); ++i) {
        const QByteArray name = "choice_option_" + QByteArray::number(i);
        auto* option = make_button<QRadioButton>(request.options[i], name.constData(), &dialog);
        // The list index serves as the button's id, which ties request.initial.option to the
        // returned option.
        options->addButton(option, i);
        row->addWidget(option);
    }
    row->addStretch(1);
    layout->addLayout(row);
    auto* check = make_button<QCheckBox>(request.check_text, "choice_check", &dialog);
    check->setChecked(request.initial.checked);
    layout->addWidget(check);
    // An index outside the list finds no button, so nothing starts selected, and accepting without
    // a pick returns -1 as the option.
    if (QAbstractButton* first = options->button(request.initial.option)) first->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return Choice{options->checkedId(), check->isChecked()};
}
