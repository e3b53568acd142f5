#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/names/name_rules.h"
#include "pages/name_list/pair_record.h"

namespace name_list {

// The name a copy of `source_name` takes for `typed_name`: for a file, the typed name with the source's
// extension appended when it has none; for a folder, the typed name.
std::string final_name_for(const std::string& typed_name, std::string_view source_name, engine::TargetKind target);

// The checks a pair meets before its copy, in the order the pass makes them. The pass and the page's
// display of the pairing run the same checks, so what the page marks as failing is what the pass refuses.
class PairChecks {
public:
    // Whether an entry already holds `final_name` in the output folder.
    using DestinationTaken = std::function<bool(const std::string& final_name)>;

    explicit PairChecks(DestinationTaken destination_taken) : destination_taken_(std::move(destination_taken)) {}

    // Sets the record's reason (and verdict message) from its final name; PairReason::none lets the copy go
    // ahead. A valid name is remembered even when its destination is taken, so that a later equal name is
    // reported as repeated.
    void check(PairRecord& record);

private:
    DestinationTaken destination_taken_;
    std::unordered_set<std::string> used_keys_;
};

}  // namespace name_list
