#include "pages/numbering/numbering_page.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QString>
#include <QTimer>

#include "engine/listing/item_listing.h"
#include "engine/rename/dealt_numbering.h"
#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"
#include "engine/text/unicode_text.h"
#include "gui/dialogs.h"
#include "gui/pending_run_guard.h"
#include "gui/qt_text.h"
#include "gui/run_outcome.h"
#include "gui/run_texts.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_preview.h"
#include "pages/numbering/numbering_rules.h"
#include "pages/numbering/page_listing.h"

namespace {

constexpr std::string_view error_title = "错误";
constexpr std::string_view hint_title = "提示";
constexpr std::string_view done_title = "完成";

engine::TargetKind target_of(const NumberingPage& page) {
    return page.target() == QStringLiteral("dir") ? engine::TargetKind::dir : engine::TargetKind::file;
}

numbering::ListingRequest request_of(const NumberingPage& page) {
    return {utf8_from_qstring(page.folder()), target_of(page), page.use_ext_filter(), utf8_from_qstring(page.ext()),
            page.skip_hidden() ? engine::HiddenEntries::skipped : engine::HiddenEntries::listed};
}

numbering::PageListing list_for(const NumberingPage& page) { return numbering::list_page_items(request_of(page)); }

bool removal_text_given(const NumberingPage& page) {
    return !engine::text::is_blank(utf8_from_qstring(page.remove_text()));
}

// The checks that the rename action and random renaming share. Gives the listing when there is something
// to rename; otherwise shows the box that says why and gives nothing. A folder an interrupted run holds is
// refused before its listing is looked at: its items may all be under temporary names, which are not listed.
std::optional<numbering::PageListing> listing_to_rename(NumberingPage& page, Dialogs& dialogs,
                                                        const std::filesystem::path& journal_folder) {
    numbering::PageListing listing = list_for(page);
    if (listing.outcome != numbering::ListingOutcome::no_folder &&
        !may_run_on(&page, dialogs, journal_folder, listing.folder)) {
        return std::nullopt;
    }
    switch (listing.outcome) {
        case numbering::ListingOutcome::no_folder:
            dialogs.error(qstring_from_utf8(error_title), qstring_from_utf8(numbering::no_folder_message));
            return std::nullopt;
        case numbering::ListingOutcome::unreadable:
            dialogs.error(qstring_from_utf8(error_title), qstring_from_utf8(listing.unreadable_message));
            return std::nullopt;
        case numbering::ListingOutcome::listed: break;
    }
    if (listing.items.empty()) {
        dialogs.information(qstring_from_utf8(hint_title), qstring_from_utf8(numbering::nothing_listed_message));
        return std::nullopt;
    }
    return listing;
}

}  // namespace

template <typename Work>
auto NumberingPage::quietly(Work&& work) {
    const QSignalBlocker quiet(folder_watcher_);
    return work();
}

void NumberingPage::browse() {
    const std::optional<QString> folder =
        dialogs_->pick_folder(QStringLiteral("选择目标文件夹"), picker_folder(entry_->text()));
    if (!folder) return;
    entry_->setText(*folder);
    refresh();
}

const numbering::PageListing& NumberingPage::preview_listing() {
    const numbering::ListingRequest request = request_of(*this);
    // Only a listing is kept: a folder that is missing or unreadable is looked at again at every refresh.
    if (preview_listing_ && preview_request_ == request &&
        preview_listing_->outcome == numbering::ListingOutcome::listed)
        return *preview_listing_;
    if (!folder_watcher_->directories().isEmpty()) folder_watcher_->removePaths(folder_watcher_->directories());
    preview_listing_ = numbering::list_page_items(request);
    preview_request_ = request;
    // Watched, so that the preview follows what other programs do to the folder instead of going stale.
    if (preview_listing_->outcome == numbering::ListingOutcome::listed)
        folder_watcher_->addPath(qstring_from_path(preview_listing_->folder));
    return *preview_listing_;
}

void NumberingPage::forget_listing() { preview_listing_.reset(); }

void NumberingPage::refresh() {
    refresh_timer_->stop();
    const numbering::PageListing& listing = preview_listing();
    switch (listing.outcome) {
        case numbering::ListingOutcome::no_folder:
            preview_->set_plain_text(qstring_from_utf8(numbering::no_folder_message));
            return;
        case numbering::ListingOutcome::unreadable:
            preview_->set_plain_text(qstring_from_utf8(listing.unreadable_message));
            return;
        case numbering::ListingOutcome::listed: break;
    }
    // Entries under a run's temporary names are never items, and the preview says so.
    const std::string note = listing.temporary > 0 ? unlisted_temporary_note(listing.temporary) : std::string();
    if (listing.items.empty()) {
        const std::string text = std::string(numbering::nothing_listed_preview);
        preview_->set_plain_text(qstring_from_utf8(note.empty() ? text : text + "\n" + note));
        return;
    }
    const auto show = [&](std::vector<std::string> lines) {
        if (!note.empty()) lines.insert(lines.begin(), note);
        preview_->set_lines(std::move(lines));
    };
    if (remove_enable() && removal_text_given(*this)) {
        show(numbering::removal_preview_lines(*listing.snapshot, listing.items, target_of(*this),
                                              numbering::removal_patterns(utf8_from_qstring(remove_text()))));
        return;
    }
    const numbering::DigitCount count = numbering::parse_digit_count(utf8_from_qstring(digits()));
    if (count.status != numbering::DigitCountStatus::valid) {
        preview_->set_plain_text(qstring_from_utf8(numbering::digit_count_message(count.status)));
        return;
    }
    const numbering::NumberingSettings settings{target_of(*this), utf8_from_qstring(prefix()), pad_zero(), count.value};
    show(numbering::numbering_preview_lines(*listing.snapshot, listing.items, settings));
}

void NumberingPage::rename() {
    const std::optional<numbering::PageListing> listing = listing_to_rename(*this, *dialogs_, runs_.journal_folder());
    if (!listing) return;
    if (remove_enable()) {
        rename_removing_text(listing->folder, listing->items);
    } else {
        rename_numbering(listing->folder, listing->items);
    }
}

void NumberingPage::rename_removing_text(const std::filesystem::path& folder, const std::vector<std::string>& items) {
    if (!removal_text_given(*this)) {
        dialogs_->error(qstring_from_utf8(error_title), qstring_from_utf8(numbering::blank_removal_text_message));
        return;
    }
    const engine::TargetKind target = target_of(*this);
    const std::vector<std::string> patterns = numbering::removal_patterns(utf8_from_qstring(remove_text()));
    const std::vector<engine::RenamePair> rename_pairs = numbering::removal_pairs(items, target, patterns);
    const int unchanged = static_cast<int>(items.size() - rename_pairs.size());
    if (rename_pairs.empty()) {
        dialogs_->information(qstring_from_utf8(hint_title), qstring_from_utf8(numbering::nothing_to_change_message));
        return;
    }
    const engine::RenameResult result = quietly([&] {
        return runs_.run(engine::RunKind::text_removal, [&](const engine::RunOptions& options) {
            return engine::execute_two_phase_rename(folder, rename_pairs, engine::ConflictMode::auto_suffix,
                                                    engine::AutoSuffixMode::space_paren, options);
        });
    });
    report_run(rename_pairs, result, numbering::removal_summary(rename_pairs, result, unchanged));
}

void NumberingPage::rename_numbering(const std::filesystem::path& folder, const std::vector<std::string>& items) {
    const numbering::DigitCount count = numbering::parse_digit_count(utf8_from_qstring(digits()));
    if (count.status != numbering::DigitCountStatus::valid) {
        dialogs_->error(qstring_from_utf8(error_title),
                        qstring_from_utf8(numbering::digit_count_message(count.status)));
        return;
    }
    const numbering::NumberingSettings settings{target_of(*this), utf8_from_qstring(prefix()), pad_zero(), count.value};
    const std::vector<engine::RenamePair> rename_pairs = numbering::numbering_pairs(items, settings);
    const engine::RenameResult result = quietly([&] {
        return runs_.run(engine::RunKind::numbering, [&](const engine::RunOptions& options) {
            return engine::execute_two_phase_rename(folder, rename_pairs, engine::ConflictMode::strict,
                                                    engine::AutoSuffixMode::space_paren, options);
        });
    });
    report_run(rename_pairs, result, numbering::numbering_summary(rename_pairs, result));
}

void NumberingPage::report_run(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                               const std::string& summary) {
    forget_listing();
    refresh();
    show_outcome(*dialogs_, run_outcome(pairs, result, done_title, summary));
}

void NumberingPage::undo_last_run() {
    if (!runs_.can_undo()) return;
    const engine::TakeBack back = quietly([&] { return runs_.undo(); });
    forget_listing();
    refresh();
    show_outcome(*dialogs_, undo_outcome(back));
}

void NumberingPage::random_start() {
    const std::optional<numbering::PageListing> listing = listing_to_rename(*this, *dialogs_, runs_.journal_folder());
    if (!listing) return;
    std::vector<std::string> shuffled = listing->items;
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
    std::mt19937_64 generator(seed);
    std::shuffle(shuffled.begin(), shuffled.end(), generator);
    const engine::TargetKind target = target_of(*this);
    const engine::RenameResult result = quietly([&] {
        return runs_.run(engine::RunKind::random, [&](const engine::RunOptions& options) {
            return engine::execute_dealt_numbering(listing->folder, shuffled, target, options);
        });
    });
    std::vector<engine::RenamePair> pairs;
    pairs.reserve(shuffled.size());
    for (const auto& name : shuffled) pairs.push_back({name, {}});
    report_run(pairs, result, numbering::random_summary(result));
}
