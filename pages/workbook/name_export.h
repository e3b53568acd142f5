#pragma once

#include <filesystem>

#include "engine/listing/item_listing.h"
#include "spreadsheet/writing/text_table.h"

namespace workbook {

// Which entries of a folder "导出当前名称…" lists.
enum class ExportedEntries { files, folders, all };

// The rows of an export of a folder's names: for each file or subfolder (or both) directly inside
// `folder`, in natural order, its name twice: column A the current name, column B the same name for the
// user to edit. Loaded back unchanged and run, such a sheet changes no name. Entries that are neither a
// file nor a folder (a link whose target is missing, a device) are left out, and so are the hidden ones
// with HiddenEntries::skipped; the engine's temporary names never appear, since no rule may name them. A
// path that is not an existing folder gives no rows; a folder that cannot be read throws
// std::filesystem::filesystem_error.
spreadsheet::TextTable name_export_rows(const std::filesystem::path& folder, ExportedEntries entries,
                                        engine::HiddenEntries hidden);

}  // namespace workbook
