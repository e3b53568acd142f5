#include "pages/workbook/name_export.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/listing/item_listing.h"
#include "engine/names/natural_sort_key.h"

namespace workbook {

namespace {

std::vector<std::string> exported_names(const std::filesystem::path& folder, ExportedEntries entries,
                                        engine::HiddenEntries hidden) {
    switch (entries) {
        case ExportedEntries::files: return engine::list_items(folder, engine::TargetKind::file, std::nullopt, hidden);
        case ExportedEntries::folders: return engine::list_items(folder, engine::TargetKind::dir, std::nullopt, hidden);
        case ExportedEntries::all: break;
    }
    auto names = engine::list_items(folder, engine::TargetKind::file, std::nullopt, hidden);
    auto folders = engine::list_items(folder, engine::TargetKind::dir, std::nullopt, hidden);
    names.insert(names.end(), std::make_move_iterator(folders.begin()), std::make_move_iterator(folders.end()));
    std::vector<std::string> ordered;
    ordered.reserve(names.size());
    for (const std::size_t i : engine::natural_order(names)) ordered.push_back(std::move(names[i]));
    return ordered;
}

}  // namespace

spreadsheet::TextTable name_export_rows(const std::filesystem::path& folder, ExportedEntries entries,
                                        engine::HiddenEntries hidden) {
    spreadsheet::TextTable rows;
    for (const auto& name : exported_names(folder, entries, hidden)) rows.push_back({name, name});
    return rows;
}

}  // namespace workbook
