#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/durable_file.h"

// The journal one in-place run keeps while it moves items, so that a crash at any point leaves a map back
// to every old name. While the run lasts it holds the journal's lock, which tells another instance of the
// program that the run is alive, not interrupted. Private to the engine and to random renaming; journal.h reads journals back.
namespace engine {

struct PlannedItemView {
    std::string_view old_name;
    std::string_view temp_name;
    std::string_view final_name;  // empty when only known once the final pass begins
    std::uint64_t inode = 0;      // the file system's number for the entry; 0 when unknown
};

inline constexpr std::size_t journals_kept = 50;

class RunJournal {
public:
    // Keeps no journal when `journal_dir` is empty.
    RunJournal(std::filesystem::path journal_dir, const std::filesystem::path& folder);

    bool enabled() const { return !dir_.empty(); }
    // The journal's file once begin() has written it; empty before, and without a journal.
    const std::filesystem::path& file() const { return file_; }
    // Writes the plan durably before anything moves, after dropping all but the newest journals; an error
    // when it could not be written, and then nothing may move.
    std::error_code begin(std::size_t count, const std::function<PlannedItemView(std::size_t)>& item_at);
    // Durably records that the final pass begins: every item enters it except `staying`, and `finals` name
    // the final names that the plan did not know.
    void final_pass_begins(const std::vector<std::uint32_t>& staying,
                           const std::vector<std::pair<std::uint32_t, std::string_view>>& finals = {});
    // An item went back to `name` (or stays under its temporary name) instead of reaching its final name.
    void returned(std::uint32_t index, std::string_view name);
    void finished(std::uint32_t renamed);

private:
    void append(const std::string& record);

    std::filesystem::path dir_;
    std::string folder_;
    std::filesystem::path file_;
    std::optional<fs::FileLock> lock_;
};

}  // namespace engine
