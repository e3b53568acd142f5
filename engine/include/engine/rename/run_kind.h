#pragma once

#include <cstdint>

namespace engine {

// What kind of run a journal records, so that a list of runs can say what each one was.
enum class RunKind : std::uint8_t {
    rename = 0,
    numbering = 1,
    text_removal = 2,
    random = 3,
    workbook = 4,
    restore = 5,
    undo = 6,
};

inline bool takes_back(RunKind kind) { return kind == RunKind::restore || kind == RunKind::undo; }

}  // namespace engine
