/*
 * Runs one copy pass and reports it as data, either a refusal before any copy begins or a result
 * with a record for each pair taken up. run_pass turns away empty input, then one of two mode
 * functions checks its own conditions and feeds pairs in order to a PairRunner. The runner derives
 * the final name, has it checked, copies, and files the outcome. A pair that fails does not end
 * the pass; only a cancel does, through a flag in the result that both loops test before each
 * pair.
 */
#include "pages/name_list/name_list_pass.h"

#include <algorithm>
#include <cstddef>
#include <system_error>

#include "engine/fs/file_copy.h"
#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "engine/text/phrase.h"
#include "pages/name_list/pair_checks.h"

namespace name_list {
namespace {

namespace std_fs = std::filesystem;

// An entry of any kind counts, a dangling link included: the copy would not replace it either.
bool entry_exists(const std_fs::path& path) {
    // The overload taking an error code keeps a failed status query from throwing out of the pass.
    std::error_code ec;
    return std_fs::exists(std_fs::symlink_status(path, ec));
}

// The message is always worded with the default phrases; the reason and counts are kept as well,
// so that refusal_text can word the same refusal again in another language.
PassRefusal refused(PassRefusal::Why why, std::size_t new_count = 0, std::size_t item_count = 0) {
    PassRefusal refusal{{}, why, new_count, item_count};
    refusal.message = refusal_text(refusal, NameListWords{});
    return refusal;
}

bool is_cancellation(const std::vector<engine::fs::CopyFailure>& failures) {
    return failures.size() == 1 && failures.front().error == std::errc::operation_canceled;
}

// The failures of one copy; a single operation_canceled failure is the stop the caller asked for.
std::vector<engine::fs::CopyFailure> copy_one(const std_fs::path& source, const std_fs::path& destination,
                                              engine::TargetKind target, const PassWatch& watch) {
    // A folder copy can yield many failures and a file copy at most one, so both are returned as a
    // list, empty on success.
    if (target == engine::TargetKind::dir) {
        return engine::fs::copy_folder_tree_no_replace(source, destination, watch.cancel_requested);
    }
    if (auto failure = engine::fs::copy_file_no_replace(source, destination, watch.cancel_requested)) {
        return {std::move(*failure)};
    }
    return {};
}

// Keeps references to the request and the watch, which must outlive it, and its name check
// captures `this`, so a runner has to stay where it was constructed.
class PairRunner {
public:
    PairRunner(const PassRequest& request, const PassWatch& watch, CopyMode mode, std::size_t pairs)
        : request_(request), watch_(watch), pairs_(pairs), checks_([this](const std::string& final_name) {
              return entry_exists(request_.output_folder / engine::path_from_utf8(final_name));
          }) {
        result.mode = mode;
        result.pairs.reserve(pairs);
    }

    // Whether the caller asked to stop; from then on no pair runs.
    bool stopped() {
        // The flag is sticky: once set, here or by a copy that was interrupted, the callback is
        // not asked again.
        if (!result.cancelled && watch_.cancel_requested && watch_.cancel_requested()) result.cancelled = true;
        return result.cancelled;
    }

    void run(const std::string& source_name, const std::string& typed_name) {
        run_pair(source_name, typed_name);
        if (watch_.on_progress) watch_.on_progress(++done_, pairs_);
    }

    PassResult result;

private:
    void run_pair(const std::string& source_name, const std::string& typed_name) {
        PairRecord record{.source_name = source_name,
                          .typed_name = typed_name,
                          .final_name = final_name_for(typed_name, source_name, request_.target)};
        // A reason set here skips the copy, yet the pair is still recorded below and counts as
        // failed.
        checks_.check(record);
        if (record.reason == PairReason::none) {
            std::vector<engine::fs::CopyFailure> failures =
                copy_one(request_.source_folder / engine::path_from_utf8(source_name),
                         request_.output_folder / engine::path_from_utf8(record.final_name), request_.target, watch_);
            if (is_cancellation(failures)) {
                // Returning before the push leaves the interrupted pair out of the records, so it
                // counts neither as copied nor as failed.
                result.cancelled = true;
                return;
            }
            if (!failures.empty()) {
                record.reason = PairReason::copy_failed;
                // The full count is taken before the list is cut to kept_copy_failures; the min
                // keeps resize from padding a shorter list with blank failures.
                record.copy_failure_count = failures.size();
                failures.resize(std::min(failures.size(), kept_copy_failures));
                record.copy_failures = std::move(failures);
            }
        }
        result.pairs.push_back(std::move(record));
    }

    const PassRequest& request_;
    const PassWatch& watch_;
    std::size_t pairs_;
    std::size_t done_ = 0;
    // One instance serves the whole pass and is handed each pair's record in order.
    PairChecks checks_;
};

std::variant<PassRefusal, PassResult> run_list_mode(const PassRequest& request, const PassWatch& watch) {
    const std::size_t new_count = request.new_names.size();
    const std::size_t item_count = request.item_names.size();
    // With 5 names for 3 items the pass is refused; with 3 names for 5 items it needs
    // partial_rename, then copies the first 3 and reports 2 skipped. Ruling out the surplus first
    // also keeps the unsigned subtraction below from wrapping.
    if (new_count > item_count) return refused(PassRefusal::Why::too_many_names, new_count, item_count);
    if (new_count < item_count && !request.partial_rename) return refused(PassRefusal::Why::too_few_names);

    PairRunner runner(request, watch, CopyMode::list, new_count);
    runner.result.skipped = item_count - new_count;
    for (std::size_t i = 0; i < new_count && !runner.stopped(); ++i) {
        runner.run(request.item_names[i], request.new_names[i]);
    }
    return std::move(runner.result);
}

std::variant<PassRefusal, PassResult> run_single_source_mode(const PassRequest& request, const PassWatch& watch) {
    // front() relies on run_pass having refused an empty item list.
    const std::string& source_name = request.item_names.front();
    if (!engine::fs::exists(request.source_folder / engine::path_from_utf8(source_name))) {
        return refused(PassRefusal::Why::source_missing);
    }
    if (request.target != engine::TargetKind::file) {
        return refused(PassRefusal::Why::files_only);
    }

    PairRunner runner(request, watch, CopyMode::single_source, request.new_names.size());
    for (const std::string& typed_name : request.new_names) {
        if (runner.stopped()) break;
        runner.run(source_name, typed_name);
    }
    // A member is not moved implicitly on return, so without std::move all the records would be
    // copied.
    return std::move(runner.result);
}

}  // namespace

std::size_t copied_count(const PassResult& result) {
    return static_cast<std::size_t>(std::count_if(result.pairs.begin(), result.pairs.end(),
                                                  [](const PairRecord& r) { return r.reason == PairReason::none; }));
}

// Each record is either copied or failed, so the rest after the copied ones are the failures;
// skipped items have no record and are not included.
std::size_t failed_count(const PassResult& result) { return result.pairs.size() - copied_count(result); }

std::string refusal_text(const PassRefusal& refusal, const NameListWords& words) {
    switch (refusal.why) {
        case PassRefusal::Why::no_new_names: return words.no_new_names;
        case PassRefusal::Why::no_items: return words.no_items;
        case PassRefusal::Why::too_many_names:
            return engine::text::fill_in(words.too_many_names,
                                         {std::to_string(refusal.new_count), std::to_string(refusal.item_count)});
        case PassRefusal::Why::too_few_names: return words.too_few_names;
        case PassRefusal::Why::source_missing: return words.source_missing;
        case PassRefusal::Why::files_only: return words.single_source_files_only;
    }
    // Reached only if `why` holds a value outside the enum, since each enumerator returns above.
    return {};
}

std::variant<PassRefusal, PassResult> run_pass(const PassRequest& request, const PassWatch& watch) {
    // When both lists are empty, the missing new names are what gets reported.
    if (request.new_names.empty()) return refused(PassRefusal::Why::no_new_names);
    if (request.item_names.empty()) return refused(PassRefusal::Why::no_items);
    return request.copy_from_single ? run_single_source_mode(request, watch) : run_list_mode(request, watch);
}

}  // namespace name_list
