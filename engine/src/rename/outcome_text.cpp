#include "engine/rename/outcome_text.h"

#include <algorithm>

#include "engine/names/name_rules.h"
#include "engine/names/windows_names.h"
#include "engine/text/unicode_text.h"

namespace engine {
namespace {

constexpr std::size_t shown_error_lines = 10;

struct KnownError {
    std::errc condition;
    const char* text;
};

constexpr KnownError known_errors[] = {
    {std::errc::permission_denied, "没有权限"},
    {std::errc::operation_not_permitted, "没有权限"},
    {std::errc::read_only_file_system, "磁盘或文件夹为只读"},
    {std::errc::no_space_on_device, "磁盘空间不足"},
    {std::errc::filename_too_long, "名称过长"},
    {std::errc::device_or_resource_busy, "正被其他程序使用"},
    {std::errc::text_file_busy, "正被其他程序使用"},
    {std::errc::no_such_file_or_directory, "找不到该项目"},
    {std::errc::file_exists, "目标已存在"},
    {std::errc::directory_not_empty, "目标已存在"},
    {std::errc::cross_device_link, "不能在不同磁盘之间移动"},
};

// The part of a line after "：" that the record's reason gives, without the note on where the item rests.
std::string plain_reason(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i) {
    const ItemRecord& r = result.items[i];
    const std::string error = system_error_text(fs::restore_error(r.error));
    switch (r.reason) {
        case Reason::none: return {};
        case Reason::repeated_source: return "原名称重复出现在任务中";
        case Reason::invalid_name: return is_valid_name(final_name_of(pairs, result, i)).message;
        case Reason::windows_cannot_hold: return std::string(kWindowsCannotHoldText);
        case Reason::name_too_long: return "名称过长";
        case Reason::source_missing: return "源对象不存在";
        case Reason::repeated_target: return "目标名称重复";
        case Reason::target_exists: return "目标已存在";
        case Reason::temporary_move_failed: return "临时改名失败：" + error;
        case Reason::final_move_failed: return "最终改名失败：" + error;
        case Reason::journal_unwritable: return "无法写入恢复日志：" + error;
        case Reason::cancelled: return "取消后未能恢复原名称";
        case Reason::not_found: return "找不到该项目，可能已被其他程序移动或删除";
        case Reason::changed_since: return "这次重命名之后已被再次改名，未撤销";
    }
    return {};
}

// Whether a line names the item alone: the failures about its current name rather than a new one.
bool about_item_alone(Reason reason) {
    return reason == Reason::repeated_source || reason == Reason::source_missing || reason == Reason::not_found;
}

}  // namespace

std::string shown_name(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const char32_t c = text::next_code_point(name, i);
        if (c >= 0xDC80 && c <= 0xDCFF) {
            text::append_utf8(shown, 0xFFFD);
        } else if (c < 0x20) {
            text::append_utf8(shown, 0x2400 + c);
        } else if (c == 0x7F) {
            text::append_utf8(shown, 0x2421);
        } else {
            text::append_utf8(shown, c);
        }
    }
    return shown;
}

std::string system_error_text(const std::error_code& ec) {
    std::string own = ec.message();
    for (const KnownError& known : known_errors) {
        if (ec == known.condition) return std::string(known.text) + "（" + own + "）";
    }
    return own;
}

std::string reason_text(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i) {
    const ItemRecord& r = result.items[i];
    std::string text = plain_reason(pairs, result, i);
    if (r.reason == Reason::none) return text;
    if (r.rest == Rest::other_name) text += "（已改名为 " + shown_name(rest_name_of(pairs, result, i)) + "）";
    if (r.rest == Rest::temporary_name) text += "（仍在临时名称 " + shown_name(rest_name_of(pairs, result, i)) + "）";
    return text;
}

std::string failure_line(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i) {
    const ItemRecord& r = result.items[i];
    std::string line = shown_name(pairs[i].old_name);
    if (!about_item_alone(r.reason)) line += " -> " + shown_name(final_name_of(pairs, result, i));
    return line + "：" + reason_text(pairs, result, i);
}

std::vector<std::string> failure_lines(const std::vector<RenamePair>& pairs, const RenameResult& result) {
    std::vector<std::string> lines;
    lines.reserve(result.failures.size());
    for (const std::uint32_t i : result.failures) lines.push_back(failure_line(pairs, result, i));
    return lines;
}

std::string refusal_text(const TakeBack& back) {
    const std::string folder = shown_name(back.folder);
    switch (back.refusal) {
        case TakeBack::Refusal::none: return {};
        case TakeBack::Refusal::damaged: return "恢复日志已损坏，无法使用：" + folder;
        case TakeBack::Refusal::already_ended: return "这次重命名已经结束，无需恢复：" + folder;
        case TakeBack::Refusal::not_finished: return "这次重命名没有完成，无法撤销：" + folder;
        case TakeBack::Refusal::already_undone: return "这次重命名已经撤销：" + folder;
        case TakeBack::Refusal::in_use: return "这次重命名仍在另一个窗口中进行：" + folder;
        case TakeBack::Refusal::folder_missing:
            return "文件夹不存在或无法访问，恢复日志已保留，可稍后再试：\n" + folder;
        case TakeBack::Refusal::other_folder:
            return "这个位置现在是另一个文件夹，不是当时重命名的那个，没有改动任何项目；恢复日志已保留：\n" + folder;
    }
    return {};
}

std::vector<std::string> failure_lines(const TakeBack& back) { return failure_lines(back.pairs, back.result); }

std::string failure_details_block(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    std::string block = "\n\n失败详情（部分）：\n";
    const std::size_t shown = std::min(lines.size(), shown_error_lines);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) block += "\n";
        block += lines[i];
    }
    if (lines.size() > shown) block += "\n... 还有 " + std::to_string(lines.size() - shown) + " 条未显示";
    return block;
}

}  // namespace engine
