#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/names/name_rules.h"
#include "pages/name_list/name_list_words.h"
#include "pages/name_list/pair_record.h"

namespace name_list {

struct PassRequest {
    std::filesystem::path source_folder;
    std::filesystem::path output_folder;  // exists when the pass runs
    std::vector<std::string> item_names;  // the page's last listing, in list order
    std::vector<std::string> new_names;   // trimmed, non-empty, in line order
    engine::TargetKind target = engine::TargetKind::file;
    bool partial_rename = true;
    bool copy_from_single = false;
};

struct PassResult {
    CopyMode mode = CopyMode::list;
    // One record per pair the pass took up, in pair order; the pair a cancel stopped has none.
    std::vector<PairRecord> pairs;
    std::size_t skipped = 0;  // listed items left without a new name; always 0 in the single-source mode
    // The caller cancelled: the pass stopped at the pair in progress, whose partial copy it removed.
    bool cancelled = false;
};

// The pairs copied and the pairs that failed.
std::size_t copied_count(const PassResult& result);
std::size_t failed_count(const PassResult& result);

// How a caller watches and steers a pass; both may be left empty.
struct PassWatch {
    // Called after each pair with the pairs done and the pairs in all.
    std::function<void(std::size_t done, std::size_t total)> on_progress;
    // Polled between pairs and while a copy runs.
    std::function<bool()> cancel_requested;
};

// A pass that copies nothing at all: why, and the text of the error box that stops it in the default words
// (refusal_text words it in others).
struct PassRefusal {
    enum class Why { no_new_names, no_items, too_many_names, too_few_names, source_missing, files_only };
    std::string message;
    Why why = Why::no_new_names;
    // too_many_names: the counts it compares.
    std::size_t new_count = 0;
    std::size_t item_count = 0;
};

std::string refusal_text(const PassRefusal& refusal, const NameListWords& words);

// Copies into the output folder: each listed item under the new name at its position (list mode), or the
// first listed file once under every new name (single-source mode). Never replaces and never removes.
std::variant<PassRefusal, PassResult> run_pass(const PassRequest& request, const PassWatch& watch = {});

}  // namespace name_list
