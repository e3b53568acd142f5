// The row of "排序方式", "倒序" and "起始编号", and the orders it offers.
#include "pages/numbering/numbering_page.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "gui/form_widgets.h"
#include "gui/key_release_filter.h"
#include "gui/qt_text.h"
#include "pages/numbering/numbering_order.h"

QHBoxLayout* NumberingPage::make_order_row(QWidget* group) {
    auto* row = tight_row();
    add_padded(row, new QLabel(tr("排序方式："), group), 0, label_gap);
    order_box_ = new QComboBox(group);
    order_box_->setObjectName(QStringLiteral("t1_order"));
    order_box_->setAccessibleName(tr("排序方式"));
    row->addWidget(order_box_);
    reverse_box_ = make_button<QCheckBox>(tr("倒序"), "t1_reverse", group);
    add_padded(row, reverse_box_, 12, 12);
    add_padded(row, new QLabel(tr("起始编号："), group), 0, label_gap);
    start_field_ = make_field("t1_start", tr("起始编号"), group);
    start_field_->setText(QStringLiteral("1"));
    set_width_in_chars(start_field_, 10);
    row->addWidget(start_field_);
    row->addStretch(1);

    offer_orders();
    connect(order_box_, &QComboBox::activated, this, [this] { on_order_chosen(); });
    connect(reverse_box_, &QAbstractButton::clicked, this, [this] { refresh(); });
    // On toggled, which comes before the refresh a click triggers, so that the preview sees the orders offered,
    // and which settings restored at start trigger too, before they choose the order.
    for (QRadioButton* target : {file_button_, dir_button_}) {
        connect(target, &QAbstractButton::toggled, this, [this](bool on) {
            if (on) offer_orders();
        });
    }
    return row;
}

void NumberingPage::offer_orders() {
    const engine::TargetKind kind = dir_button_->isChecked() ? engine::TargetKind::dir : engine::TargetKind::file;
    const engine::ItemOrder chosen = order_box_->count() > 0 ? order() : engine::ItemOrder::natural_name;
    const QSignalBlocker quiet(order_box_);
    order_box_->clear();
    for (const numbering::OrderOption& option : numbering::order_options(kind, *words_))
        order_box_->addItem(qstring_from_utf8(option.text), static_cast<int>(option.order));
    // An order the target lacks gives way to the first, the default.
    order_box_->setCurrentIndex(std::max(0, order_box_->findData(static_cast<int>(chosen))));
    if (order() != chosen && !numbering::needs_dates_taken(order(), kind)) order_without_dates_ = order();
}

void NumberingPage::on_order_chosen() {
    if (order() != engine::ItemOrder::date_taken) order_without_dates_ = order();
    refresh();
}

engine::ItemOrder NumberingPage::order() const {
    return static_cast<engine::ItemOrder>(order_box_->currentData().toInt());
}
bool NumberingPage::reversed() const { return reverse_box_->isChecked(); }
QString NumberingPage::start_number() const { return start_field_->text(); }
