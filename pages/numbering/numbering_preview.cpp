#include "pages/numbering/numbering_preview.h"

#include "engine/rename/outcome_text.h"

namespace numbering {
namespace {

// The line of a planned pair: the name the run gives, and a mark when it refuses or hides the item.
std::string planned_line(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& plan,
                         std::size_t i) {
    const std::string final_name = engine::final_name_of(pairs, plan, i);
    std::string line = preview_line(engine::shown_name(pairs[i].old_name), engine::shown_name(final_name));
    if (plan.items[i].failed()) {
        line += "  （将失败：" + engine::reason_text(pairs, plan, i) + "）";
    } else if (final_name.starts_with('.') && !pairs[i].old_name.starts_with('.')) {
        line += "  （以“.”开头，将成为隐藏项目）";
    }
    return line;
}

}  // namespace

std::string preview_line(std::string_view name, std::string_view new_name) {
    std::string line;
    line.reserve(name.size() + new_name.size() + 7);
    line.append(name).append("  →  ").append(new_name);
    return line;
}

std::string digit_count_note(std::size_t digit_count, std::size_t items, std::uint64_t largest_number) {
    const std::size_t needed = std::to_string(largest_number).size();
    if (items == 0 || digit_count >= needed) return {};
    return "（注意：共 " + std::to_string(items) + " 个项目，" + std::to_string(digit_count) +
           " 位数字不够，编号将长短不一；需要 " + std::to_string(needed) + " 位）";
}

std::vector<std::string> numbering_preview_lines(const engine::FolderSnapshot& folder, const OrderedNames& ordered,
                                                 const NumberingSettings& settings, std::uint64_t first_number) {
    const std::vector<engine::RenamePair> pairs = numbering_pairs(ordered.names, settings, first_number);
    const engine::RenameResult plan = folder.plan(pairs, engine::ConflictMode::strict);
    std::vector<std::string> lines;
    lines.reserve(pairs.size() + 1);
    if (settings.pad_zero && !pairs.empty()) {
        const std::uint64_t largest = first_number + pairs.size() - 1;
        if (std::string note = digit_count_note(settings.digit_count, pairs.size(), largest); !note.empty())
            lines.push_back(std::move(note));
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        lines.push_back(planned_line(pairs, plan, i));
        if (!ordered.placed_by_modified_time.empty() && ordered.placed_by_modified_time[i])
            lines.back().append("  （").append(placed_by_modified_time_note).append("）");
    }
    return lines;
}

std::vector<std::string> numbering_preview_lines(const engine::FolderSnapshot& folder,
                                                 const std::vector<std::string>& items,
                                                 const NumberingSettings& settings) {
    return numbering_preview_lines(folder, OrderedNames{items, {}}, settings);
}

std::vector<std::string> removal_preview_lines(const engine::FolderSnapshot& folder,
                                               const std::vector<std::string>& items, engine::TargetKind target,
                                               const std::vector<std::string>& patterns) {
    const std::vector<engine::RenamePair> pairs = removal_pairs(items, target, patterns);
    const engine::RenameResult plan = folder.plan(pairs, engine::ConflictMode::auto_suffix);
    std::vector<std::string> lines;
    lines.reserve(items.size() + 1);
    lines.emplace_back(removal_preview_header);
    // The removal leaves some names as they are; the run does not touch them, and the preview says so by
    // giving them their own name.
    std::size_t next = 0;
    for (const auto& name : items) {
        if (next < pairs.size() && pairs[next].old_name == name) {
            lines.push_back(planned_line(pairs, plan, next++));
        } else {
            lines.push_back(preview_line(engine::shown_name(name), engine::shown_name(name)));
        }
    }
    return lines;
}

}  // namespace numbering
