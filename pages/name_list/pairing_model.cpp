/*
 * Serves a pairing to Qt views as a flat list. Each show swaps the data inside a model reset, so
 * views drop their old indexes, and data() words and colours a row on request from the pairing and
 * the listing.
 */
#include "pages/name_list/pairing_model.h"

#include <QColor>

#include "gui/qt_text.h"
#include "pages/name_list/pairing_text.h"

void PairingModel::show(std::vector<std::string> items, name_list::Pairing pairing) {
    beginResetModel();
    items_ = std::move(items);
    pairing_ = std::move(pairing);
    endResetModel();
}

// The listing stays, so the pairing must have been made of items(); its rows hold positions in
// that vector.
void PairingModel::show(name_list::Pairing pairing) {
    beginResetModel();
    pairing_ = std::move(pairing);
    endResetModel();
}

int PairingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(pairing_.rows.size());
}

QVariant PairingModel::data(const QModelIndex& index, int role) const {
    // The lookups below index vectors without a bounds check, so an index outside the current rows
    // must stop here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: return qstring_from_utf8(name_list::row_text(pairing_, items_, row, words_));
        case Qt::ForegroundRole:
            switch (name_list::row_tone(pairing_, row)) {
                // An empty variant leaves the text colour to the view.
                case name_list::RowTone::plain: return {};
                case name_list::RowTone::failing: return QColor(0xc0, 0x20, 0x20);
                case name_list::RowTone::unpaired: return QColor(0x88, 0x88, 0x88);
            }
            return {};
        case item_role:
            if (const auto item = name_list::item_of_row(pairing_, row)) return qstring_from_utf8(items_[*item]);
            return {};
        default: return {};
    }
}
