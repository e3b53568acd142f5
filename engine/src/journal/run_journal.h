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

#include "engine/rename/run_kind.h"
#include "fs/durable_file.h"
#include "journal/journal_format.h"

// The journal one in-place run keeps while it moves items, so that a crash at any point leaves a map back
// to every old name. While the run lasts it holds the journal's lock, which tells another instance of the
// program that the run is alive, not interrupted. Private to the engine; journal.h reads journals back.
namespace engine {

inline constexpr std::size_t journals_kept = 50;
inline constexpr std::uint64_t journal_bytes_kept = 200ull * 1024 * 1024;

class RunJournal {
public:
    // Keeps no journal when `journal_dir` is empty.
    RunJournal(std::filesystem::path journal_dir, const std::filesystem::path& folder, RunKind kind,
               std::string takes_back);

    bool enabled() const { return !dir_.empty(); }
    // The journal's file once begin() has written it; empty before, and without a journal.
    const std::filesystem::path& file() const { return file_; }
    // Writes the plan durably before anything moves, after dropping old journals; an error when it could not
    // be written, and then nothing may move.
    std::error_code begin(std::size_t count, const std::function<journal::ItemView(std::size_t)>& item_at);
    // Each of these appends one record and flushes it. A failure is kept (see error()): the run stops
    // before its next phase, since the journal no longer says where everything is.
    // The final pass begins: every item enters it except `staying`; `finals` name the final names the plan
    // did not know.
    void final_pass_begins(const std::vector<std::uint32_t>& staying,
                           const std::vector<std::pair<std::uint32_t, std::string_view>>& finals = {});
    // An item went back to `name` (or stays under its temporary name) instead of reaching its final name.
    void returned(std::uint32_t index, std::string_view name);
    // The run's failures and, when no item is left under a temporary name, that it is done. Releases the
    // lock either way.
    void end(const std::vector<journal::Failure>& failures, journal::Counts counts, bool nothing_hidden);
    // The first append that failed.
    const std::error_code& error() const { return error_; }

private:
    void append(const std::string& record);

    std::filesystem::path dir_;
    journal::Header header_;
    std::filesystem::path file_;
    std::optional<fs::DurableLog> log_;
    std::error_code error_;
};

}  // namespace engine
