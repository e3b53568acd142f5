#include "rename/put_back.h"

#include <cassert>
#include <system_error>

#include "engine/names/name_rules.h"
#include "engine/names/temporary_names.h"

namespace engine {
namespace {

constexpr int last_number = 9999;

}  // namespace

PutBack put_back(fs::FolderAccess& folder, const std::string& temp_name, const std::string& home,
                 const std::string& stem, bool is_file, const std::function<bool(std::string_view key)>& key_in_batch) {
    // Only an item under a run's own temporary name is put back, and it always has somewhere to go.
    assert(is_temporary_name(temp_name) && !stem.empty());
    if (!home.empty() && !folder.rename_no_replace(temp_name, home)) return {home, Rest::old_name};
    const auto [base, ext] = is_file ? split_extension(stem) : std::pair<std::string, std::string>{stem, ""};
    for (int n = 1; n <= last_number; ++n) {
        std::string candidate = base;
        candidate.append(" (").append(std::to_string(n)).append(")").append(ext);
        if (key_in_batch(name_key(candidate)) || folder.holds(candidate)) continue;
        const std::error_code ec = folder.rename_no_replace(temp_name, candidate);
        if (!ec) return {std::move(candidate), Rest::other_name};
        // Only a name taken meanwhile is worth another number; any other refusal meets every number alike.
        if (ec != std::errc::file_exists) break;
    }
    return {temp_name, Rest::temporary_name};
}

}  // namespace engine
