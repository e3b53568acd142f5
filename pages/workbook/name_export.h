#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "engine/listing/item_listing.h"
#include "pages/workbook/workbook_words.h"
#include "spreadsheet/writing/text_table.h"

namespace workbook {

// Which entries of a folder "导出当前名称…" lists.
enum class ExportedEntries { files, folders, all };

// The rows of an export of a folder's names, and how many entries under the engine's temporary names were
// left out: those belong to a run that is going on or was interrupted, and no rule may name them.
struct NameExport {
    spreadsheet::TextTable rows;
    std::size_t temporary = 0;
};

// For each file or subfolder (or both) directly inside `folder`, in natural order, its name twice: column A
// the current name, column B the same name for the user to edit. Loaded back unchanged and run, such a
// sheet changes no name. Entries that are neither a file nor a folder (a link whose target is missing, a
// device) are left out, and so are the hidden ones with HiddenEntries::skipped, and the engine's temporary
// names. A path that is not an existing folder gives no rows; a folder that cannot be read throws
// std::filesystem::filesystem_error.
NameExport name_export_rows(const std::filesystem::path& folder, ExportedEntries entries, engine::HiddenEntries hidden);

// Where the save picker first proposes to write the export of `folder`: "<folder name>.xlsx" beside the
// folder, in its parent, so that the export never becomes one of the entries it lists (a second export
// would list the first, and a rule of an edited sheet could rename it). A folder without a parent (the
// root of a drive) gets "名称.xlsx" (as `words` say it) inside it.
std::filesystem::path default_export_file(const std::filesystem::path& folder, const WorkbookWords& words = {});

}  // namespace workbook
