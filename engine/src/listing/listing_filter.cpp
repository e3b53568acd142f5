/*
 * Decides entry by entry what a listing keeps. The constructor reduces the typed extension to one
 * lower-cased suffix, and the tests that need no lower-cased copy of the name come first.
 */
#include "listing/listing_filter.h"

#include "engine/listing/item_listing.h"
#include "engine/names/temporary_names.h"
#include "engine/text/unicode_text.h"

namespace engine {
namespace {

// The extension may be typed as pickers and the hint beside the field write it: "mp4", ".mp4" or "*.mp4".
std::optional<std::string> filter_suffix(std::optional<std::string_view> ext_filter) {
    if (!ext_filter) return std::nullopt;
    std::string_view f = text::trim_view(*ext_filter);
    // The star has to go before the dot, and at most one of each: "*.MP4" becomes ".MP4", then
    // "MP4", and is returned as ".mp4".
    if (f.starts_with('*')) f.remove_prefix(1);
    if (f.starts_with('.')) f.remove_prefix(1);
    // A blank filter, "*" or "*." thus keeps files of every extension.
    if (f.empty()) return std::nullopt;
    return std::string(".").append(text::to_lower(f));
}

}  // namespace

ListingFilter::ListingFilter(TargetKind target, std::optional<std::string_view> ext_filter, HiddenEntries hidden)
    : wanted_(target == TargetKind::file ? fs::EntryKind::regular_file : fs::EntryKind::folder),
      suffix_(target == TargetKind::file ? filter_suffix(ext_filter) : std::nullopt),
      hidden_(hidden) {}

bool ListingFilter::keeps(std::string_view name, fs::EntryKind kind, bool hidden_attribute) const {
    if (kind != wanted_ || is_temporary_name(name)) return false;
    if (hidden_ == HiddenEntries::skipped && (name.starts_with('.') || hidden_attribute)) return false;
    if (!suffix_) return true;
    const std::string lowered = text::to_lower(name);
    // The length is checked first because the unsigned subtraction would wrap for a name shorter
    // than the suffix.
    return lowered.size() >= suffix_->size() &&
           lowered.compare(lowered.size() - suffix_->size(), suffix_->size(), *suffix_) == 0;
}

}  // namespace engine
