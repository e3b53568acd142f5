#include "engine/journal/journal_items.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/unicode_text.h"
#include "fs/durable_file.h"
#include "journal/journal_format.h"

namespace engine {
namespace {

// Keeps a text in the result's texts and returns the index a record refers to it by.
std::uint32_t kept_text(RenameResult& result, std::string text) {
    result.texts.push_back(std::move(text));
    return static_cast<std::uint32_t>(result.texts.size());
}

// Adds an item that failed, resting where its failure says.
void record_failure(JournalItems& items, std::size_t i, const journal::Failure& failure) {
    ItemRecord& record = items.result.items[i];
    record.reason = static_cast<Reason>(failure.reason);
    record.rest = static_cast<Rest>(failure.rest);
    record.error = failure.error;
    if (!failure.rest_name.empty()) record.rest_text = kept_text(items.result, failure.rest_name);
    items.outcomes[i] = ItemOutcome::failed;
    ++items.result.fail;
    items.result.failures.push_back(static_cast<std::uint32_t>(i));
}

// A failure found before anything moved has no place in the plan. Its old name is no plan item's, except
// for a name the run met twice: the repeat failed, the first went ahead.
bool found_before_moving(const journal::Failure& failure) {
    return static_cast<Reason>(failure.reason) == Reason::repeated_source;
}

}  // namespace

std::optional<JournalItems> read_journal_items(const std::filesystem::path& journal_file) {
    const std::optional<std::string> bytes = fs::read_whole_file(journal_file);
    if (!bytes) return std::nullopt;
    std::optional<journal::Content> content = journal::parse(*bytes);
    if (!content) return std::nullopt;

    JournalItems items;
    items.kind = content->header.kind;
    const std::size_t planned = content->items.size();
    // Which item each failure belongs to: a planned one, or one of its own after the plan.
    std::vector<std::size_t> failed_item;
    failed_item.reserve(content->failures.size());
    {
        std::unordered_map<std::string_view, std::size_t> plan_index;
        plan_index.reserve(planned);
        for (std::size_t i = 0; i < planned; ++i) plan_index.emplace(content->items[i].old_name, i);
        std::size_t refused = planned;
        for (const journal::Failure& failure : content->failures) {
            const auto at = found_before_moving(failure) ? plan_index.end() : plan_index.find(failure.old_name);
            if (at == plan_index.end()) {
                failed_item.push_back(refused++);
                continue;
            }
            failed_item.push_back(at->second);
            // Claimed once: a second failure under the same old name belongs to a pair refused before.
            plan_index.erase(at);
        }
    }

    const std::size_t total = planned + content->failures.size();
    items.pairs.reserve(total);
    items.result.items.reserve(total);
    items.outcomes.reserve(total);
    // An interrupted run that got as far as its end has its failures written; one cut short has neither.
    const bool ended = content->done.has_value() || !content->failures.empty();
    for (std::size_t i = 0; i < planned; ++i) {
        journal::PlannedItem& item = content->items[i];
        items.pairs.push_back({std::move(item.old_name), std::move(item.final_name)});
        const bool reached = content->final_pass_begun && content->enters_final_pass[i];
        items.outcomes.push_back(!ended    ? ItemOutcome::unsettled
                                 : reached ? ItemOutcome::renamed
                                           : ItemOutcome::not_moved);
    }
    for (std::size_t k = 0; k < content->failures.size(); ++k) {
        const journal::Failure& failure = content->failures[k];
        if (failed_item[k] >= planned) {
            items.pairs.push_back({failure.old_name, failure.new_name});
            items.outcomes.push_back(ItemOutcome::failed);
        } else if (items.pairs[failed_item[k]].new_name.empty()) {
            items.pairs[failed_item[k]].new_name = failure.new_name;
        }
    }
    items.result.items.resize(items.pairs.size());
    for (std::size_t k = 0; k < content->failures.size(); ++k)
        record_failure(items, failed_item[k], content->failures[k]);
    for (std::size_t i = 0; i < items.pairs.size(); ++i) {
        ItemRecord& record = items.result.items[i];
        const std::string& new_name = items.pairs[i].new_name;
        // The records take a new name trimmed unless told otherwise; a name given back keeps its blanks.
        if (text::trim_view(new_name) != new_name) record.final_text = kept_text(items.result, new_name);
        if (items.outcomes[i] == ItemOutcome::renamed) {
            record.rest = Rest::final_name;
            ++items.result.ok;
        }
    }
    return items;
}

}  // namespace engine
