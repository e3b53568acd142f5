#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the helper program read_photo_dates and the window talk. The window writes paths to the helper's
// standard input, each ended by a NUL. The helper first writes the line "ready", then one line per path,
// in the same order and as soon as that file is read: "t <nanoseconds since 1970-01-01 UTC>" for a date
// taken, "none" for a file without one. When the helper dies, the first path without an answer is the
// file it died on.
namespace photo_dates {

inline constexpr std::string_view ready_line = "ready";

// One answer with its line break.
std::string answer_line(std::optional<std::int64_t> date_taken);

struct Answer {
    std::optional<std::int64_t> date_taken;
};

// One answer line without its line break; nothing when it is not an answer.
std::optional<Answer> parse_answer_line(std::string_view line);

}  // namespace photo_dates
