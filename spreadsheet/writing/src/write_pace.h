#pragma once

#include <cstddef>

#include "spreadsheet/writing/text_table.h"

namespace spreadsheet {

// Rows a writer writes between two questions to its WriteProgress.
inline constexpr std::size_t kRowsPerReport = 128;

// Whether a writer goes on after `rows` rows: unless it was given a keep_going that says stop.
inline bool go_on(const WriteProgress& progress, std::size_t rows) {
    return !progress.keep_going || progress.keep_going(rows);
}

}  // namespace spreadsheet
