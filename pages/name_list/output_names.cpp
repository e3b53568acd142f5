/*
 * Takes one snapshot of a folder's entries and answers lookups from it, so later changes go unseen
 * until the folder is read again.
 */
#include "pages/name_list/output_names.h"

#include "engine/fs/file_system.h"
#include "engine/names/name_rules.h"

namespace name_list {

OutputNames OutputNames::read(const std::filesystem::path& folder) {
    OutputNames names;
    if (!engine::fs::is_existing_folder(folder)) return names;
    const engine::fs::FolderAccess access(folder);
    // Set before the visit, since it decides the form in which names are stored and holds() looks
    // them up.
    names.exact_ = access.compares_names_exactly();
    access.visit_entries([&](const engine::fs::EntryInfo& entry) {
        names.names_.insert(names.exact_ ? std::string(entry.name) : engine::name_key(entry.name));
    });
    return names;
}

bool OutputNames::holds(const std::string& name) const {
    return names_.contains(exact_ ? name : engine::name_key(name));
}

}  // namespace name_list
