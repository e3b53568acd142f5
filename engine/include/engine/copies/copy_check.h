#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/copies/copy_record.h"

// Whether the copies a pass made are still as it made them: only those may be taken away again, since a
// copy changed since holds someone's work.
namespace engine {

enum class CopyState {
    // Same file number, size and modified time (and for a folder the same contents) as right after the pass.
    unchanged,
    // Something is there under the copy's name, but not the copy as made.
    changed,
    missing,
};

CopyState state_of(const std::filesystem::path& output_folder, const CopyEntry& copy);

struct CopySurvey {
    std::size_t unchanged = 0;
    std::size_t changed = 0;
    std::size_t missing = 0;
};

// Looks at every copy the record says the pass made; changes nothing.
CopySurvey survey_copies(const CopyRecord& record);

}  // namespace engine
