#include "gui/history/run_verdict.h"

namespace history {
namespace {

TakeBackVerdict none(std::string note) { return {TakeBackWay::none, std::move(note)}; }

std::string what_of(const RunEntry& entry) {
    switch (entry.page) {
        case RunPage::copy: return "复制";
        case RunPage::restore: return "恢复";
        case RunPage::undo: return "撤销";
        default: return "重命名";
    }
}

}  // namespace

TakeBackVerdict verdict_of(const RunEntry& entry) {
    const std::string what = what_of(entry);
    switch (entry.state) {
        case RunState::damaged:
            return none(entry.is_copy() ? "复制记录已损坏，无法读取，不能撤销。"
                                        : "恢复日志已损坏，无法读取，不能撤销。");
        case RunState::in_use: return none("这次" + what + "仍在进行中（可能在另一个窗口中），结束后才能撤销。");
        case RunState::undone:
            return none(entry.is_copy() ? "这次复制的副本已移到回收站。" : "这次" + what + "已经撤销。");
        case RunState::unfinished:
            if (entry.superseded)
                return none("这次" + what + "没有完成，但它要撤销的那次重命名之后已被撤销或恢复，无需再做。");
            return {TakeBackWay::restore,
                    "这次" + what + "没有完成，不能撤销；“恢复原名称”把其中的项目改回重命名前的名称。"};
        case RunState::finished: break;
    }
    if (entry.page == RunPage::restore || entry.page == RunPage::undo) {
        return none("这是一次" + what +
                    "，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。");
    }
    if (entry.is_copy()) {
        if (entry.succeeded == 0) return none("这次复制没有生成任何副本，无需撤销。");
        return {TakeBackWay::trash_copies, "“撤销此次复制”把复制之后未被改动的副本移到回收站；改动过的副本保留不动。"};
    }
    return {TakeBackWay::undo, "“撤销此次重命名”把仍是这次重命名后名称的项目改回原名称；之后又被改名的项目保留不动。"};
}

}  // namespace history
