#pragma once

#include <array>
#include <string>

#include "spreadsheet/read_failure.h"

namespace spreadsheet {

// The phrase of every ReadFault, Simplified Chinese unless the window gives their translation.
struct ReadWords {
    ReadWords();

    std::array<std::string, kReadFaultCount> phrases;

    const std::string& phrase(ReadFault fault) const { return phrases[static_cast<std::size_t>(fault)]; }
    std::string& phrase(ReadFault fault) { return phrases[static_cast<std::size_t>(fault)]; }

    friend bool operator==(const ReadWords&, const ReadWords&) = default;
};

// The sentence the user reads after "加载Excel失败：".
std::string read_failure_text(const ReadFailure& failure, const ReadWords& words);

}  // namespace spreadsheet
