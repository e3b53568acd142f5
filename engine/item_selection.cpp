#include "engine/item_selection.h"

#include "engine/natural_sort_key.h"
#include "engine/temporary_names.h"
#include "engine/unicode_text.h"

namespace engine {
namespace {

bool passes_filter(std::string_view name, const std::optional<std::string>& suffix) {
    if (!suffix) return true;
    const std::string lowered = text::to_lower(name);
    return lowered.size() >= suffix->size() &&
           lowered.compare(lowered.size() - suffix->size(), suffix->size(), *suffix) == 0;
}

// The lower-cased ".ext" every listed name must end with, or nothing when the filter keeps all files. The
// extension may be typed as pickers and the hint beside the field write it: "mp4", ".mp4" or "*.mp4".
std::optional<std::string> filter_suffix(std::optional<std::string_view> ext_filter) {
    if (!ext_filter) return std::nullopt;
    std::string_view f = text::trim_view(*ext_filter);
    if (f.starts_with('*')) f.remove_prefix(1);
    if (f.starts_with('.')) f.remove_prefix(1);
    if (f.empty()) return std::nullopt;
    return std::string(".").append(text::to_lower(f));
}

}  // namespace

ItemSelection::ItemSelection(TargetKind target, std::optional<std::string_view> ext_filter, HiddenEntries hidden)
    : wanted_(target == TargetKind::file ? fs::EntryKind::regular_file : fs::EntryKind::folder),
      suffix_(target == TargetKind::file ? filter_suffix(ext_filter) : std::nullopt),
      hidden_(hidden) {}

void ItemSelection::consider(std::string_view name, fs::EntryKind kind, bool hidden_attribute) {
    if (kind != wanted_) return;
    if (is_temporary_name(name)) {
        ++temporary_;
        return;
    }
    if (!passes_filter(name, suffix_)) return;
    if (hidden_ == HiddenEntries::skipped && (name.starts_with('.') || hidden_attribute)) return;
    names_.emplace_back(name);
}

ItemListing ItemSelection::finish() && {
    ItemListing listing;
    listing.temporary = temporary_;
    const std::vector<std::size_t> order = natural_order(names_);
    listing.names.reserve(names_.size());
    for (std::size_t i : order) listing.names.push_back(std::move(names_[i]));
    return listing;
}

}  // namespace engine
