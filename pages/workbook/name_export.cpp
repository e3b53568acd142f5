#include "pages/workbook/name_export.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/file_system.h"
#include "engine/natural_sort_key.h"
#include "engine/temporary_names.h"

namespace {

bool is_exported(engine::fs::EntryKind kind, ExportedEntries entries) {
    switch (entries) {
        case ExportedEntries::files: return kind == engine::fs::EntryKind::regular_file;
        case ExportedEntries::folders: return kind == engine::fs::EntryKind::folder;
        case ExportedEntries::all:
            return kind == engine::fs::EntryKind::regular_file || kind == engine::fs::EntryKind::folder;
    }
    return false;
}

}  // namespace

workbook::TextTable name_export_rows(const std::filesystem::path& folder, ExportedEntries entries,
                                     engine::HiddenEntries hidden) {
    if (!engine::fs::is_existing_folder(folder)) return {};
    std::vector<std::string> names;
    for (auto& entry : engine::fs::read_folder(folder)) {
        if (!is_exported(entry.kind, entries) || entry.name.starts_with(engine::temp_prefix)) continue;
        if (hidden == engine::HiddenEntries::skipped && engine::is_hidden(entry)) continue;
        names.push_back(std::move(entry.name));
    }
    workbook::TextTable rows;
    rows.reserve(names.size());
    for (const std::size_t i : engine::natural_order(names)) rows.push_back({names[i], names[i]});
    return rows;
}
