/*
 * Makes the text of the rename preview, for numbering and for removing text. Both paths build the
 * rename pairs, let the folder snapshot plan them without renaming anything, and wrap the pairs
 * and plan in an object that words a line when asked for it. PlannedLines holds what the two
 * share, the notes at the top and the wording of a planned pair, and its subclasses decide how
 * items map to pairs. The *_preview_lines functions run the same path and return the lines as a
 * vector.
 */
#include "pages/numbering/numbering_preview.h"

#include <cstdint>
#include <utility>

#include "engine/rename/outcome_text.h"
#include "engine/text/phrase.h"

namespace numbering {
namespace {

// The line of a planned pair: the name the run gives, and a mark when it refuses or hides the item.
std::string planned_line(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& plan, std::size_t i,
                         const NumberingWords& words) {
    // Asked of the plan as well as the pairs, so the line shows the name the run would arrive at.
    const std::string final_name = engine::final_name_of(pairs, plan, i);
    std::string line = preview_line(engine::shown_name(pairs[i].old_name), engine::shown_name(final_name));
    // A refusal takes precedence over the hidden mark, so a line carries at most one of them. The
    // hidden mark is for names that gain a leading dot: \"a.txt\" to \".txt\" gets it, \".a\" to
    // \".b\" does not.
    if (plan.items[i].failed()) {
        line += "  " + engine::text::fill_in(words.will_fail, {engine::reason_text(pairs, plan, i, words.outcome)});
    } else if (final_name.starts_with('.') && !pairs[i].old_name.starts_with('.')) {
        line.append("  ").append(words.becomes_hidden);
    }
    return line;
}

// Notes above the items, then one line per item made from the plan.
class PlannedLines : public PreviewLines {
public:
    PlannedLines(std::vector<std::string> head, std::vector<engine::RenamePair> pairs, engine::RenameResult plan,
                 NumberingWords words)
        : head_(std::move(head)), pairs_(std::move(pairs)), plan_(std::move(plan)), words_(std::move(words)) {}

    std::size_t size() const override { return head_.size() + item_count(); }
    std::string line(std::size_t i) const override { return i < head_.size() ? head_[i] : item_line(i - head_.size()); }

protected:
    // Kept apart from the number of pairs, because a removal also lists items that have no pair.
    virtual std::size_t item_count() const = 0;
    virtual std::string item_line(std::size_t item) const = 0;

    std::string pair_line(std::size_t pair) const { return planned_line(pairs_, plan_, pair, words_); }
    const std::vector<engine::RenamePair>& pairs() const { return pairs_; }
    const NumberingWords& words() const { return words_; }

private:
    std::vector<std::string> head_;
    std::vector<engine::RenamePair> pairs_;
    engine::RenameResult plan_;
    NumberingWords words_;
};

// One line per pair, so an item's index is also its pair's index. The flags must be empty or hold
// one entry per pair in the same order.
class NumberingLines final : public PlannedLines {
public:
    NumberingLines(std::vector<std::string> head, std::vector<engine::RenamePair> pairs, engine::RenameResult plan,
                   NumberingWords words, std::vector<bool> placed_by_modified_time)
        : PlannedLines(std::move(head), std::move(pairs), std::move(plan), std::move(words)),
          placed_by_modified_time_(std::move(placed_by_modified_time)) {}

private:
    std::size_t item_count() const override { return pairs().size(); }
    std::string item_line(std::size_t item) const override {
        std::string line = pair_line(item);
        // No flags come with names left in natural order, hence the check for empty before
        // indexing.
        if (!placed_by_modified_time_.empty() && placed_by_modified_time_[item])
            line.append("  ").append(words().placed_by_modified_time);
        return line;
    }

    std::vector<bool> placed_by_modified_time_;
};

// The removal leaves some names as they are; the run does not touch them, and the preview says so by
// giving them their own name.
class RemovalLines final : public PlannedLines {
public:
    RemovalLines(std::vector<std::string> head, std::vector<std::string> items, std::vector<engine::RenamePair> pairs,
                 engine::RenameResult plan, NumberingWords words)
        : PlannedLines(std::move(head), std::move(pairs), std::move(plan), std::move(words)), items_(std::move(items)) {
        // Matches items to pairs in one pass, which needs the pairs in the order of the items.
        // Items a, b, c with pairs for a and c give 0, unchanged, 1.
        pair_of_item_.reserve(items_.size());
        std::size_t next = 0;
        for (const auto& name : items_) {
            // Read through this->pairs() because the parameter `pairs` hides the method and has
            // already been moved into the base class.
            const bool renamed = next < this->pairs().size() && this->pairs()[next].old_name == name;
            pair_of_item_.push_back(renamed ? next++ : unchanged);
        }
    }

private:
    // The largest size_t, which no index into a vector of pairs can reach.
    static constexpr std::size_t unchanged = static_cast<std::size_t>(-1);

    std::size_t item_count() const override { return items_.size(); }
    std::string item_line(std::size_t item) const override {
        if (pair_of_item_[item] != unchanged) return pair_line(pair_of_item_[item]);
        // An item without a pair shows its own name on both sides of the arrow.
        return preview_line(engine::shown_name(items_[item]), engine::shown_name(items_[item]));
    }

    std::vector<std::string> items_;
    // Per item, its pair, or `unchanged` when the removal leaves its name as it is.
    std::vector<std::size_t> pair_of_item_;
};

}  // namespace

std::string preview_line(std::string_view name, std::string_view new_name) {
    std::string line;
    // The 7 covers the separator in UTF-8: four spaces and three bytes for the arrow.
    line.reserve(name.size() + new_name.size() + 7);
    line.append(name).append("  →  ").append(new_name);
    return line;
}

// Returns an empty text when there is nothing to say. Numbering 1200 items from 1 with 3 digits
// reaches 1200, which needs 4, so the note is made; with 4 digits it is not.
std::string digit_count_note(std::size_t digit_count, std::size_t items, std::uint64_t largest_number,
                             const NumberingWords& words) {
    const std::size_t needed = std::to_string(largest_number).size();
    if (items == 0 || digit_count >= needed) return {};
    return engine::text::fill_in(words.digit_count_note,
                                 {std::to_string(items), std::to_string(digit_count), std::to_string(needed)});
}

std::shared_ptr<const PreviewLines> numbering_preview(const engine::FolderSnapshot& folder, const OrderedNames& ordered,
                                                      const NumberingSettings& settings, std::uint64_t first_number,
                                                      std::vector<std::string> head, const NumberingWords& words) {
    std::vector<engine::RenamePair> pairs = numbering_pairs(ordered.names, settings, first_number);
    engine::RenameResult plan = folder.plan(pairs, engine::ConflictMode::strict);
    // Without padding the numbers differ in length anyway, so the note would tell nothing. The
    // check for empty also keeps the subtraction below from going under the first number.
    if (settings.pad_zero && !pairs.empty()) {
        // The last number given, not the count: 3 items from 5 on end at 7.
        const std::uint64_t largest = first_number + pairs.size() - 1;
        if (std::string note = digit_count_note(settings.digit_count, pairs.size(), largest, words); !note.empty())
            head.push_back(std::move(note));
    }
    // The pairs and the plan are handed over, so nothing here may read them afterwards; the words
    // and flags are copied. The lines can thus outlive the caller's arguments.
    return std::make_shared<const NumberingLines>(std::move(head), std::move(pairs), std::move(plan), words,
                                                  ordered.placed_by_modified_time);
}

// Plans with auto_suffix where numbering uses strict, so the two treat name conflicts differently.
// The header line goes below any notes the caller passed in `head`.
std::shared_ptr<const PreviewLines> removal_preview(const engine::FolderSnapshot& folder,
                                                    const std::vector<std::string>& items, engine::TargetKind target,
                                                    const std::vector<std::string>& patterns,
                                                    std::vector<std::string> head, const NumberingWords& words) {
    std::vector<engine::RenamePair> pairs = removal_pairs(items, target, patterns);
    engine::RenameResult plan = folder.plan(pairs, engine::ConflictMode::auto_suffix);
    head.push_back(words.removal_header);
    return std::make_shared<const RemovalLines>(std::move(head), items, std::move(pairs), std::move(plan), words);
}

std::vector<std::string> numbering_preview_lines(const engine::FolderSnapshot& folder, const OrderedNames& ordered,
                                                 const NumberingSettings& settings, std::uint64_t first_number) {
    // The temporary preview lives until the end of this statement, long enough for its lines to be
    // collected.
    return all_lines(*numbering_preview(folder, ordered, settings, first_number));
}

std::vector<std::string> numbering_preview_lines(const engine::FolderSnapshot& folder,
                                                 const std::vector<std::string>& items,
                                                 const NumberingSettings& settings) {
    // Takes the items in the order given and passes no flags, so no line is marked as placed by
    // modified time.
    return numbering_preview_lines(folder, OrderedNames{items, {}}, settings);
}

std::vector<std::string> removal_preview_lines(const engine::FolderSnapshot& folder,
                                               const std::vector<std::string>& items, engine::TargetKind target,
                                               const std::vector<std::string>& patterns) {
    return all_lines(*removal_preview(folder, items, target, patterns));
}

}  // namespace numbering
