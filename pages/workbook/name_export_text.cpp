/*
 * Words the message after an export and the one shown when there was nothing to export, filling
 * counts and path into the given phrases.
 */
#include "pages/workbook/name_export_text.h"

#include "engine/text/phrase.h"

namespace workbook {

std::string export_done_text(std::size_t names, const std::string& path, std::size_t unmatched,
                             const WorkbookWords& words) {
    std::string text = engine::text::fill_in(words.export_done, {std::to_string(names), path});
    // The second line appears only for a count above zero.
    if (unmatched > 0) text += "\n" + engine::text::fill_in(words.export_unmatched, {std::to_string(unmatched)});
    return text;
}

std::string nothing_to_export_text(ExportedEntries entries, const WorkbookWords& words) {
    switch (entries) {
        case ExportedEntries::files: return words.no_files_to_export;
        case ExportedEntries::folders: return words.no_folders_to_export;
        // Leaving the switch here gives the final return the wording for both kinds.
        case ExportedEntries::all: break;
    }
    return words.no_items_to_export;
}

}  // namespace workbook
