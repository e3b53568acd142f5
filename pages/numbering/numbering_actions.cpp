/*
 * Carries out the numbering page's actions: choosing a folder, renaming by number or by removing
 * text, random renaming and undo. A rename first gets a checked listing from listing_to_rename,
 * builds its names from it, and runs the engine through runs_ inside quietly. report_run then
 * forgets the listing, refreshes the preview and shows the outcome, and undo ends with the same
 * three steps. A check that fails shows its own box and ends the action before anything on disk is
 * renamed.
 */
#include "pages/numbering/numbering_page.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

#include "engine/rename/dealt_numbering.h"
#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"
#include "engine/text/unicode_text.h"
#include "gui/dialogs.h"
#include "gui/pending_run_guard.h"
#include "gui/qt_text.h"
#include "gui/run_outcome.h"
#include "gui/run_texts.h"
#include "pages/numbering/numbering_rules.h"
#include "pages/numbering/page_listing.h"

namespace {

engine::TargetKind target_of(const NumberingPage& page) {
    // Any value other than "dir" counts as files.
    return page.target() == QStringLiteral("dir") ? engine::TargetKind::dir : engine::TargetKind::file;
}

bool removal_text_given(const NumberingPage& page) {
    return !engine::text::is_blank(utf8_from_qstring(page.remove_text()));
}

// The checks that the rename action and random renaming share. Gives the listing when there is something
// to rename; otherwise shows the box that says why and gives nothing. A folder an interrupted run holds is
// refused before its listing is looked at: its items may all be under temporary names, which are not listed.
// The folder is listed again; when it still holds what the preview's listing held, that listing comes back
// with what the preview's order learnt of it, so that the run numbers the items as the preview showed.
std::optional<numbering::ListingFacts> listing_to_rename(NumberingPage& page, Dialogs& dialogs,
                                                         const std::filesystem::path& journal_folder,
                                                         const numbering::ListingFacts& known,
                                                         const numbering::NumberingWords& words) {
    const numbering::ListingRequest request = page.chosen_settings().listing;
    numbering::PageListing listing = numbering::list_page_items(request, words);
    // Without a folder there is nothing an interrupted run could hold, so that case goes straight
    // to its own message below.
    if (listing.outcome != numbering::ListingOutcome::no_folder &&
        !may_run_on(&page, dialogs, journal_folder, listing.folder)) {
        return std::nullopt;
    }
    switch (listing.outcome) {
        case numbering::ListingOutcome::no_folder:
            dialogs.error(NumberingPage::tr("错误"), qstring_from_utf8(words.no_folder));
            return std::nullopt;
        case numbering::ListingOutcome::unreadable:
            dialogs.error(NumberingPage::tr("错误"), qstring_from_utf8(listing.unreadable_message));
            return std::nullopt;
        case numbering::ListingOutcome::listed: break;
    }
    if (listing.items.empty()) {
        dialogs.information(NumberingPage::tr("提示"), qstring_from_utf8(words.nothing_listed));
        return std::nullopt;
    }
    // known.listing may be null, so it is tested before it is read. The request must match as well
    // as the contents, since facts learnt under other listing settings do not belong to this run.
    if (known.listing && known.request == request && known.listing->outcome == numbering::ListingOutcome::listed &&
        known.listing->items == listing.items && known.listing->temporary == listing.temporary)
        return known;
    numbering::ListingFacts fresh;
    fresh.request = request;
    // The listing is moved from here, so the comparison with `known` has to come first.
    fresh.listing = std::make_shared<const numbering::PageListing>(std::move(listing));
    return fresh;
}

}  // namespace

// Runs the work with the folder watcher's signals blocked and passes its result through. Signals
// raised meanwhile are dropped, not delivered later, so callers refresh the page themselves
// afterwards. The return type is deduced, which is why the definition stands above its first use.
template <typename Work>
auto NumberingPage::quietly(Work&& work) {
    const QSignalBlocker quiet(folder_watcher_);
    return work();
}

void NumberingPage::browse() {
    const std::optional<QString> folder = dialogs_->pick_folder(tr("选择目标文件夹"), picker_folder(entry_->text()));
    // A cancelled picker leaves the entry and the preview as they were.
    if (!folder) return;
    entry_->setText(*folder);
    refresh();
}

void NumberingPage::rename() {
    std::optional<numbering::ListingFacts> facts =
        listing_to_rename(*this, *dialogs_, runs_.journal_folder(), facts_, *words_);
    if (!facts) return;
    if (remove_enable()) {
        rename_removing_text(facts->listing->folder, facts->listing->items);
    } else {
        rename_numbering(*std::move(facts));
    }
}

void NumberingPage::rename_removing_text(const std::filesystem::path& folder, const std::vector<std::string>& items) {
    if (!removal_text_given(*this)) {
        dialogs_->error(tr("错误"), qstring_from_utf8(words_->blank_removal_text));
        return;
    }
    const engine::TargetKind target = target_of(*this);
    const std::vector<std::string> patterns = numbering::removal_patterns(utf8_from_qstring(remove_text()));
    const std::vector<engine::RenamePair> rename_pairs = numbering::removal_pairs(items, target, patterns);
    // Items that got no pair count as unchanged: 10 items and 7 pairs give 3. The summary reports
    // them, since the engine sees only the pairs.
    const int unchanged = static_cast<int>(items.size() - rename_pairs.size());
    if (rename_pairs.empty()) {
        dialogs_->information(tr("提示"), qstring_from_utf8(words_->nothing_to_change));
        return;
    }
    const engine::RenameResult result = quietly([&] {
        return runs_.run(engine::RunKind::text_removal, [&](const engine::RunOptions& options) {
            // Removing text can leave two items with the same new name, as when "a1" and "b1" both
            // lose their letter, so this run uses auto_suffix where numbering uses strict.
            return engine::execute_two_phase_rename(folder, rename_pairs, engine::ConflictMode::auto_suffix,
                                                    engine::AutoSuffixMode::space_paren, options);
        });
    });
    report_run(rename_pairs, result, numbering::removal_summary(rename_pairs, result, unchanged, *words_));
}

void NumberingPage::rename_numbering(numbering::ListingFacts facts) {
    // Both numbers are checked before the order is made, so a wrong entry is reported without
    // first waiting for dates to be read.
    const numbering::DigitCount count = numbering::parse_digit_count(utf8_from_qstring(digits()));
    if (count.status != numbering::DigitCountStatus::valid) {
        dialogs_->error(tr("错误"), qstring_from_utf8(numbering::digit_count_message(count.status, *words_)));
        return;
    }
    const numbering::StartNumber start = numbering::parse_start_number(utf8_from_qstring(start_number()));
    if (start.status != numbering::StartNumberStatus::valid) {
        dialogs_->error(tr("错误"), qstring_from_utf8(numbering::start_number_message(start.status, *words_)));
        return;
    }
    // The order the preview shows, made by the same steps from the same listing.
    const numbering::PageSettings chosen = chosen_settings();
    const auto never = [] { return false; };
    // On success order_items leaves the order in facts.ordered. When it needs dates, they are read
    // and the same call is made again with the same `chosen`, so both calls work from one set of
    // settings.
    if (numbering::order_items(facts, chosen, never) == numbering::OrderState::needs_dates) {
        std::optional<numbering::ListingFacts> dated = read_dates_taken(std::move(facts));
        // read_dates_taken has already put the former order back and told the user why. Stopping
        // here keeps the run from numbering items in an order the user did not ask for.
        if (!dated) return;
        facts = *std::move(dated);
        numbering::order_items(facts, chosen, never);
    }
    // Refers into facts, so it is bound only after facts may have been replaced by the dated ones.
    const std::filesystem::path& folder = facts.listing->folder;
    const numbering::NumberingSettings settings{target_of(*this), utf8_from_qstring(prefix()), pad_zero(), count.value};
    const std::vector<engine::RenamePair> rename_pairs =
        numbering::numbering_pairs(facts.ordered->names, settings, start.value);
    const engine::RenameResult result = quietly([&] {
        return runs_.run(engine::RunKind::numbering, [&](const engine::RunOptions& options) {
            return engine::execute_two_phase_rename(folder, rename_pairs, engine::ConflictMode::strict,
                                                    engine::AutoSuffixMode::space_paren, options);
        });
    });
    report_run(rename_pairs, result, numbering::numbering_summary(rename_pairs, result, *words_));
}

void NumberingPage::report_run(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                               const std::string& summary) {
    // The names listed before the run are out of date now, so they are forgotten before refresh
    // makes the preview anew; the outcome is shown last, over the new preview.
    forget_listing();
    refresh();
    show_outcome(*dialogs_, run_outcome(pairs, result, utf8_from_qstring(tr("完成")), summary));
}

void NumberingPage::undo_last_run() {
    if (!runs_.can_undo()) return;
    const engine::TakeBack back = quietly([&] { return runs_.undo(); });
    forget_listing();
    refresh();
    show_outcome(*dialogs_, undo_outcome(back));
}

void NumberingPage::random_start() {
    const std::optional<numbering::ListingFacts> facts =
        listing_to_rename(*this, *dialogs_, runs_.journal_folder(), facts_, *words_);
    if (!facts) return;
    const numbering::PageListing* listing = facts->listing.get();
    // The listing is const and may be shared with the preview, so a copy is shuffled.
    std::vector<std::string> shuffled = listing->items;
    std::random_device entropy;
    // One 32-bit seed could reach at most about 4.3 billion orders, fewer than the 6,227,020,800
    // orders of 13 items. Eight values raise that limit far beyond it.
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
    std::mt19937_64 generator(seed);
    std::shuffle(shuffled.begin(), shuffled.end(), generator);
    const engine::TargetKind target = target_of(*this);
    const engine::RenameResult result = quietly([&] {
        return runs_.run(engine::RunKind::random, [&](const engine::RunOptions& options) {
            return engine::execute_dealt_numbering(listing->folder, shuffled, target, options);
        });
    });
    // The engine was given only the shuffled old names and deals the new ones itself, so these
    // pairs carry the old name and leave the other part empty for report_run.
    std::vector<engine::RenamePair> pairs;
    pairs.reserve(shuffled.size());
    for (const auto& name : shuffled) pairs.push_back({name, {}});
    report_run(pairs, result, numbering::random_summary(result, *words_));
}
