#include "pages/name_list/name_list_pass.h"

#include <cstddef>
#include <system_error>
#include <unordered_set>

#include "engine/file_copy.h"
#include "engine/file_system.h"
#include "engine/path_text.h"
#include "engine/windows_names.h"
#include "pages/name_list/copy_error_text.h"

namespace name_list {
namespace {

namespace std_fs = std::filesystem;

// An entry of any kind counts, a dangling link included: the copy would not replace it either.
bool entry_exists(const std_fs::path& path) {
    std::error_code ec;
    return std_fs::exists(std_fs::symlink_status(path, ec));
}

std::string complete_extension(const std::string& new_name, const std::string& extension_source) {
    if (!engine::split_extension(new_name).second.empty()) return new_name;
    return new_name + engine::split_extension(extension_source).second;
}

// What one copy came to: an error text when it failed, or a stop the caller asked for.
struct CopyOutcome {
    std::string error;
    bool cancelled = false;
};

// The messages of one mode for the failures that both modes detect alike.
struct ModeTexts {
    const char* destination_taken;
    const char* copy_failed;
};

constexpr ModeTexts list_mode_texts{"：输出目录中已存在", "：输出失败："};
constexpr ModeTexts single_source_texts{"：目标已存在", "：复制失败："};

class PairRunner {
public:
    PairRunner(const std_fs::path& output_folder, const ModeTexts& texts, const PassWatch& watch, std::size_t pairs)
        : output_folder_(output_folder), texts_(texts), watch_(watch), pairs_(pairs) {}

    // Whether the caller asked to stop; from then on no pair runs.
    bool stopped() {
        if (!result.cancelled && watch_.cancel_requested && watch_.cancel_requested()) result.cancelled = true;
        return result.cancelled;
    }

    // `final_name` is `raw_name` after extension completion. `copy` makes the copy and describes its failure.
    template <typename Copy>
    void run(const std::string& raw_name, const std::string& final_name, Copy&& copy) {
        run_pair(raw_name, final_name, copy);
        if (watch_.on_progress) watch_.on_progress(++done_, pairs_);
    }

    PassResult result;

private:
    template <typename Copy>
    void run_pair(const std::string& raw_name, const std::string& final_name, Copy& copy) {
        const engine::Verdict verdict = engine::is_valid_name(final_name);
        if (!verdict.valid) return fail(raw_name + "：" + verdict.message);
        if (!engine::platform_can_hold(final_name))
            return fail(raw_name + "：" + std::string(engine::kWindowsCannotHoldText));
        // The key is taken before the destination is looked at, so a later equal name reports the
        // duplicate even when this one fails below.
        if (!used_names_.insert(engine::name_key(final_name)).second) return fail(final_name + "：名称列表中重复");
        const std_fs::path destination = output_folder_ / engine::path_from_utf8(final_name);
        if (entry_exists(destination)) return fail(final_name + texts_.destination_taken);
        const CopyOutcome outcome = copy(destination);
        if (outcome.cancelled) {
            result.cancelled = true;
            return;
        }
        if (!outcome.error.empty()) return fail(final_name + texts_.copy_failed + outcome.error);
        ++result.ok;
    }

    void fail(std::string line) {
        ++result.fail;
        result.errors.push_back(std::move(line));
    }

    const std_fs::path& output_folder_;
    const ModeTexts& texts_;
    const PassWatch& watch_;
    std::size_t pairs_;
    std::size_t done_ = 0;
    std::unordered_set<std::string> used_names_;
};

bool is_cancellation(const engine::fs::CopyFailure& failure) { return failure.error == std::errc::operation_canceled; }

CopyOutcome copy_one_file(const std_fs::path& source, const std_fs::path& destination, const PassWatch& watch) {
    const auto failure = engine::fs::copy_file_no_replace(source, destination, watch.cancel_requested);
    if (!failure) return {};
    if (is_cancellation(*failure)) return {{}, true};
    return {describe_copy_failure(*failure), false};
}

CopyOutcome copy_one_folder(const std_fs::path& source, const std_fs::path& destination, const PassWatch& watch) {
    const auto failures = engine::fs::copy_folder_tree_no_replace(source, destination, watch.cancel_requested);
    if (failures.empty()) return {};
    if (failures.size() == 1 && is_cancellation(failures.front())) return {{}, true};
    return {describe_copy_failures(failures), false};
}

std::variant<PassRefusal, PassResult> run_list_mode(const PassRequest& request, const PassWatch& watch) {
    const std::size_t new_count = request.new_names.size();
    const std::size_t item_count = request.item_names.size();
    if (new_count > item_count) {
        return PassRefusal{"新名称数量（" + std::to_string(new_count) + "）不能多于原对象数量（" +
                           std::to_string(item_count) + "）。"};
    }
    if (new_count < item_count && !request.partial_rename) {
        return PassRefusal{
            "当前新名称数量少于原对象数量。若只想改前面一部分，请勾选“新名称数量少于原对象时，只改前面对应数量”。"};
    }

    const bool files = request.target == engine::TargetKind::file;
    PairRunner runner(request.output_folder, list_mode_texts, watch, new_count);
    runner.result.skipped = static_cast<int>(item_count - new_count);
    for (std::size_t i = 0; i < new_count && !runner.stopped(); ++i) {
        const std::string& old_name = request.item_names[i];
        const std::string& raw_new_name = request.new_names[i];
        const std_fs::path source = request.source_folder / engine::path_from_utf8(old_name);
        const std::string final_name = files ? complete_extension(raw_new_name, old_name) : raw_new_name;
        runner.run(raw_new_name, final_name, [&](const std_fs::path& destination) {
            return files ? copy_one_file(source, destination, watch) : copy_one_folder(source, destination, watch);
        });
    }
    return runner.result;
}

std::variant<PassRefusal, PassResult> run_single_source_mode(const PassRequest& request, const PassWatch& watch) {
    const std::string& source_name = request.item_names.front();
    const std_fs::path source = request.source_folder / engine::path_from_utf8(source_name);
    if (!engine::fs::exists(source)) return PassRefusal{"源对象不存在，无法复制命名。"};
    if (request.target != engine::TargetKind::file) {
        return PassRefusal{"“单个源文件按名称列表批量复制命名”目前仅支持文件。"};
    }

    PairRunner runner(request.output_folder, single_source_texts, watch, request.new_names.size());
    for (const std::string& raw_name : request.new_names) {
        if (runner.stopped()) break;
        runner.run(raw_name, complete_extension(raw_name, source_name),
                   [&](const std_fs::path& destination) { return copy_one_file(source, destination, watch); });
    }
    return runner.result;
}

}  // namespace

std::variant<PassRefusal, PassResult> run_pass(const PassRequest& request, const PassWatch& watch) {
    if (request.new_names.empty()) return PassRefusal{"请先在右侧输入新名称列表。"};
    if (request.item_names.empty()) return PassRefusal{"当前没有可处理的对象。"};
    return request.copy_from_single ? run_single_source_mode(request, watch) : run_list_mode(request, watch);
}

}  // namespace name_list
