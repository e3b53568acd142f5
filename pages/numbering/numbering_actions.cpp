#include "app/file_renamer_app.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <QLineEdit>
#include <QString>

#include "engine/rename_engine.h"
#include "engine/unicode_text.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_rules.h"
#include "pages/numbering/page_listing.h"
#include "pages/numbering/random_rename.h"

namespace {

constexpr std::string_view error_title = "错误";
constexpr std::string_view hint_title = "提示";
constexpr std::string_view done_title = "完成";

std::string bytes_of(const QString& text) { return text.toStdString(); }

QString shown(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

engine::TargetKind target_of(const FileRenamerApp& app) {
    return app.t1_target() == QStringLiteral("dir") ? engine::TargetKind::dir : engine::TargetKind::file;
}

numbering::PageListing list_for(const FileRenamerApp& app) {
    return numbering::list_page_items(bytes_of(app.t1_folder()), target_of(app), app.t1_use_ext_filter(),
                                      bytes_of(app.t1_ext()));
}

bool removal_text_given(const FileRenamerApp& app) { return !engine::text::is_blank(bytes_of(app.t1_remove_text())); }

// The checks that the rename action and random renaming share. Gives the listing when there is something
// to rename; otherwise shows the box that says why and gives nothing.
std::optional<numbering::PageListing> listing_to_rename(FileRenamerApp& app) {
    numbering::PageListing listing = list_for(app);
    switch (listing.outcome) {
        case numbering::ListingOutcome::no_folder:
            app.dialogs().error(shown(error_title), shown(numbering::no_folder_message));
            return std::nullopt;
        case numbering::ListingOutcome::unreadable:
            app.dialogs().error(shown(error_title), shown(listing.unreadable_message));
            return std::nullopt;
        case numbering::ListingOutcome::listed:
            break;
    }
    if (listing.items.empty()) {
        app.dialogs().information(shown(hint_title), shown(numbering::nothing_listed_message));
        return std::nullopt;
    }
    return listing;
}

void rename_removing_text(FileRenamerApp& app, const numbering::PageListing& listing) {
    if (!removal_text_given(app)) {
        app.dialogs().error(shown(error_title), shown(numbering::blank_removal_text_message));
        return;
    }
    const engine::TargetKind target = target_of(app);
    const std::vector<std::string> patterns = numbering::removal_patterns(bytes_of(app.t1_remove_text()));
    std::vector<engine::RenamePair> rename_pairs;
    int unchanged = 0;
    for (const auto& name : listing.items) {
        std::string new_name = numbering::removal_new_name(name, target, patterns);
        if (new_name == name) {
            ++unchanged;
        } else {
            rename_pairs.push_back({name, std::move(new_name)});
        }
    }
    if (rename_pairs.empty()) {
        app.dialogs().information(shown(hint_title), shown(numbering::nothing_to_change_message));
        return;
    }
    const engine::RenameResult result = engine::execute_two_phase_rename(
        listing.folder, rename_pairs, engine::ConflictMode::auto_suffix, engine::AutoSuffixMode::space_paren);
    app._t1_refresh();
    app.dialogs().information(shown(done_title), shown(numbering::removal_summary(result, unchanged)));
}

void rename_numbering(FileRenamerApp& app, const numbering::PageListing& listing) {
    const numbering::DigitCount count = numbering::parse_digit_count(bytes_of(app.t1_digits()));
    if (count.status != numbering::DigitCountStatus::valid) {
        app.dialogs().error(shown(error_title), shown(numbering::digit_count_message(count.status)));
        return;
    }
    const numbering::NumberingSettings settings{target_of(app), bytes_of(app.t1_prefix()), app.t1_pad_zero(), count.value};
    std::vector<engine::RenamePair> rename_pairs;
    rename_pairs.reserve(listing.items.size());
    for (std::size_t i = 0; i < listing.items.size(); ++i) {
        rename_pairs.push_back({listing.items[i], numbering::numbered_new_name(listing.items[i], i + 1, settings)});
    }
    const engine::RenameResult result = engine::execute_two_phase_rename(listing.folder, rename_pairs);
    app._t1_refresh();
    app.dialogs().information(shown(done_title), shown(numbering::numbering_summary(result)));
}

}  // namespace

void FileRenamerApp::_t1_browse() {
    const std::optional<QString> folder = dialogs().pick_folder(QStringLiteral("选择目标文件夹"));
    if (!folder) return;
    t1_entry->setText(*folder);
    _t1_refresh();
}

void FileRenamerApp::_t1_refresh() {
    const numbering::PageListing listing = list_for(*this);
    switch (listing.outcome) {
        case numbering::ListingOutcome::no_folder:
            t1_preview->set_plain_text(shown(numbering::no_folder_message));
            return;
        case numbering::ListingOutcome::unreadable:
            t1_preview->set_plain_text(shown(listing.unreadable_message));
            return;
        case numbering::ListingOutcome::listed:
            break;
    }
    if (listing.items.empty()) {
        t1_preview->set_plain_text(shown(numbering::nothing_listed_preview));
        return;
    }
    if (t1_remove_enable() && removal_text_given(*this)) {
        t1_preview->set_lines(numbering::removal_preview_lines(
            listing.items, target_of(*this), numbering::removal_patterns(bytes_of(t1_remove_text()))));
        return;
    }
    const numbering::DigitCount count = numbering::parse_digit_count(bytes_of(t1_digits()));
    if (count.status != numbering::DigitCountStatus::valid) {
        t1_preview->set_plain_text(shown(numbering::digit_count_message(count.status)));
        return;
    }
    const numbering::NumberingSettings settings{target_of(*this), bytes_of(t1_prefix()), t1_pad_zero(), count.value};
    t1_preview->set_lines(numbering::numbering_preview_lines(listing.items, settings));
}

void FileRenamerApp::_t1_rename() {
    const std::optional<numbering::PageListing> listing = listing_to_rename(*this);
    if (!listing) return;
    if (t1_remove_enable()) {
        rename_removing_text(*this, *listing);
    } else {
        rename_numbering(*this, *listing);
    }
}

void FileRenamerApp::_t1_random_start() {
    const std::optional<numbering::PageListing> listing = listing_to_rename(*this);
    if (!listing) return;
    std::vector<std::string> shuffled = listing->items;
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
    std::mt19937_64 generator(seed);
    std::shuffle(shuffled.begin(), shuffled.end(), generator);
    const numbering::RandomRenameCounts counts = numbering::random_rename(listing->folder, shuffled, target_of(*this));
    _t1_refresh();
    dialogs().information(shown(done_title), shown(numbering::random_summary(counts.ok, counts.fail)));
}
