#pragma once

#include <string>
#include <vector>

#include <QAbstractListModel>

#include "pages/name_list/name_list_words.h"
#include "pages/name_list/pairing.h"
#include "pages/name_list/translated_name_list_words.h"

// The rows of the page's list: the listed items as a pass would pair them with the editor's new names,
// one row beside each editor line (see name_list::Pairing). The model owns the listing the pairing was
// made of, so that rows and names can never belong to different listings.
class PairingModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // The listed item's own name (a QString of its UTF-8 bytes) for a row that stands for an item.
    static constexpr int item_role = Qt::UserRole;

    explicit PairingModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // A new listing with its pairing.
    void show(std::vector<std::string> items, name_list::Pairing pairing);
    // A new pairing of the same listing.
    void show(name_list::Pairing pairing);

    const std::vector<std::string>& items() const { return items_; }
    const name_list::Pairing& pairing() const { return pairing_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> items_;
    name_list::Pairing pairing_;
    const name_list::NameListWords words_ = translated_name_list_words();
};
