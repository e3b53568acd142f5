/*
 * Lists a folder's entries as two-column rows for a spreadsheet and proposes where to save them.
 * The listing comes from the engine, which also counts the temporary names; that count travels
 * along with the rows. The proposed file is worked out from the path's text alone, without asking
 * the disk.
 */
#include "pages/workbook/name_export.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/names/name_rules.h"
#include "engine/names/natural_sort_key.h"
#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"

namespace workbook {

namespace {

engine::ItemListing exported_items(const std::filesystem::path& folder, ExportedEntries entries,
                                   engine::HiddenEntries hidden) {
    switch (entries) {
        case ExportedEntries::files:
            return engine::list_folder_items(folder, engine::TargetKind::file, std::nullopt, hidden);
        case ExportedEntries::folders:
            return engine::list_folder_items(folder, engine::TargetKind::dir, std::nullopt, hidden);
        case ExportedEntries::all: break;
    }
    // For both kinds the folder is listed twice, and the names are then sorted together, so files
    // and subfolders mix in one natural order instead of forming two blocks.
    engine::ItemListing files = engine::list_folder_items(folder, engine::TargetKind::file, std::nullopt, hidden);
    engine::ItemListing folders = engine::list_folder_items(folder, engine::TargetKind::dir, std::nullopt, hidden);
    std::vector<std::string>& names = files.names;
    names.insert(names.end(), std::make_move_iterator(folders.names.begin()),
                 std::make_move_iterator(folders.names.end()));
    engine::ItemListing all;
    all.temporary = files.temporary + folders.temporary;
    all.names.reserve(names.size());
    // natural_order yields indexes, so each name can be moved out once, straight into its final
    // place.
    for (const std::size_t i : engine::natural_order(names)) all.names.push_back(std::move(names[i]));
    return all;
}

}  // namespace

NameExport name_export_rows(const std::filesystem::path& folder, ExportedEntries entries,
                            engine::HiddenEntries hidden) {
    engine::ItemListing items = exported_items(folder, entries, hidden);
    NameExport exported;
    exported.temporary = items.temporary;
    exported.rows.reserve(items.names.size());
    for (std::string& name : items.names) {
        // Not from a braced list, whose elements can only be copied: each name is copied once, for column B.
        spreadsheet::TextRow& row = exported.rows.emplace_back();
        row.reserve(2);
        // The copy has to come first, since the next line empties the name.
        row.push_back(name);
        row.push_back(std::move(name));
    }
    return exported;
}

std::filesystem::path default_export_file(const std::filesystem::path& folder, const WorkbookWords& words) {
    // "photos/" names the folder "photos", as "photos" does.
    std::filesystem::path named = folder.lexically_normal();
    // A trailing separator leaves the filename empty: "/home/photos/" becomes "/home/photos" here
    // and ends as "/home/photos.xlsx". A root still has no filename after this step.
    if (!named.has_filename()) named = named.parent_path();
    if (!named.has_filename()) return named / engine::path_from_utf8(words.root_export_file);
    // The extension is appended, not replaced, so a folder "v1.2" gives "v1.2.xlsx".
    return named.parent_path() / engine::path_from_utf8(engine::utf8_from_path(named.filename()) + ".xlsx");
}

}  // namespace workbook
