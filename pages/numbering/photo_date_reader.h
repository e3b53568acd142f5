#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <QString>

#include "engine/listing/detailed_listing.h"

class WorkProgress;

// Dates taken are read by the helper program read_photo_dates (photo_dates/date_answer.h), one process
// for many files, and up to four side by side for a big batch: exiv2 crashing or running away on one
// damaged or hostile file ends that helper, the file counts as one without a date, and a new helper goes
// on with the files after it.

// Thrown when the user cancelled the reading; what was read until then is kept.
class PhotoDatesCancelled {};

// Thrown when no helper can be found or started; what() is the sentence for the user.
class PhotoDatesUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long the helper may go without answering before the file it is at counts as one without a date.
inline constexpr std::chrono::milliseconds photo_date_file_timeout{15'000};

// The helper's path: the one FILE_RENAMER_READ_PHOTO_DATES names, else the one beside the running program,
// else the one in the installed location; empty when none exists.
QString find_read_photo_dates();

// Reads dates taken and keeps each answer for as long as it lives (the page keeps one for the session),
// by the file's identity, size and modified time: asking again for a file that has not changed reads
// nothing, so a preview made again after the prefix changed costs no reading. One call at a time; it
// blocks, and belongs off the GUI thread (run_in_background).
class PhotoDateReader {
public:
    explicit PhotoDateReader(QString helper, std::chrono::milliseconds file_timeout = photo_date_file_timeout);

    // The date taken of each of `items` (entries of `folder`, as list_items_in_detail gives them), in
    // nanoseconds since 1970-01-01 UTC or nothing, in the order of `items`; a folder gets nothing and is
    // not read. Reports the items done of all to `progress` and throws PhotoDatesCancelled once a cancel
    // is requested there; throws PhotoDatesUnavailable when the helper is missing or cannot start.
    std::vector<std::optional<std::int64_t>> dates_taken(const std::filesystem::path& folder,
                                                         const std::vector<engine::ListedItem>& items,
                                                         WorkProgress& progress);

    // How many files a helper has answered for, or been lost on, so far.
    std::size_t files_read() const { return files_read_; }
    // How many helpers ended on a file (a crash, a limit, a timeout or a garbled answer).
    std::size_t helpers_lost() const { return helpers_lost_; }

private:
    struct FileKey {
        engine::fs::FileIdentity identity;
        std::uint64_t size;
        std::int64_t modified_ns;

        friend bool operator==(const FileKey&, const FileKey&) = default;
    };
    struct FileKeyHash {
        std::size_t operator()(const FileKey& key) const;
    };

    QString helper_;
    std::chrono::milliseconds file_timeout_;
    std::unordered_map<FileKey, std::optional<std::int64_t>, FileKeyHash> cache_;
    std::size_t files_read_ = 0;
    std::size_t helpers_lost_ = 0;
};
