#pragma once

// The working records of one two-phase run, which every pass reads and fills in. A record is kept small: a
// run of a million items pays for every page of fresh memory it touches.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fs/file_system.h"
#include "engine/names/name_rules.h"
#include "engine/rename/rename_engine.h"
#include "engine/rename/run_kind.h"
#include "listing/folder_names.h"
#include "rename/temporary_ids.h"

namespace engine::run {

// How a run treats its pairs beyond the caller's options. A restore or an undo gives items back names
// they had: those names are used byte for byte, without the rules a new name must pass, and an item now
// under a temporary name must come out under a visible name, never stay hidden.
struct Policy {
    RunKind kind = RunKind::rename;
    // The journal file name of the run being taken back; empty for an ordinary run.
    std::string takes_back;
    bool names_existed = false;
    // Per pair: the item is under a temporary name now and must surface (see above). Empty: none must.
    std::vector<bool> surfacing;
    // Random renaming: the new names are dealt once every item has left its name (see dealt_numbering.h),
    // so the pairs carry none.
    bool dealt = false;
    TargetKind dealt_target = TargetKind::file;
};

// The names a run makes (trimmed new names, final names, keys), kept back to back in blocks that never move,
// so that a million items cost a few dozen allocations instead of two million.
class NameArena {
public:
    std::string_view keep(std::string_view text);

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

inline constexpr std::uint32_t not_listed = UINT32_MAX;

// One pair that passed the check pass, 72 bytes. Items are addressed by name relative to the folder.
struct WorkItem {
    const std::string* old_name = nullptr;
    // The trimmed new name; from the final-name pass on, the final name. Kept in the run's arena.
    std::string_view name;
    // Its key (see name_key), in the arena, or the name itself where the two are the same.
    std::string_view key;
    // The identifier of the temporary name, drawn before anything moves.
    TempId temp_id{};
    std::uint32_t pair = 0;
    // Where the folder's listing holds the current name exactly, if it does.
    std::uint32_t listed = not_listed;
    // How many bytes of the old name's extension the temporary name carries.
    std::uint16_t temp_suffix = 0;
    // Taken from the check pass: within one run only the item itself moves its entry.
    bool src_is_file = false;
    bool blocked = false;
    bool surfacing = false;
    // A surfacing item whose name is held: it takes a numbered form of that name instead of failing.
    bool numbered = false;

    // ".__tmp_renamer__" + the identifier's hex digits + (part of) the current name's extension for a file.
    std::string temp_name() const;
    // The same, written over `out`, whose storage a pass reuses from item to item.
    void temp_name_into(std::string& out) const;
};

// What every pass needs: the folder, what it held at the start, the caller's pairs and options, and the
// result the passes fill in.
struct Run {
    const std::filesystem::path& folder_path;
    fs::FolderAccess& folder;
    const FolderNames& names;
    const std::vector<RenamePair>& pairs;
    const RunOptions& options;
    const Policy& policy;
    RenameResult& result;
    NameArena arena{};
    // The keys of the items' current names, made when first asked for: only conflicts need them.
    std::vector<std::string> old_keys{};

    // Gives an item a name (and its key), kept in the arena.
    void name_item(WorkItem& w, std::string_view name);
    const std::string& old_key(const WorkItem& w);
    // How the folder spells an item's current name (see FolderNames::spelling_of).
    std::string_view spelling(const WorkItem& w) const {
        return w.listed != not_listed ? std::string_view(*w.old_name) : names.spelling_of(*w.old_name);
    }
    // The file system's number for the item's entry; 0 when unknown.
    std::uint64_t inode(const WorkItem& w) const {
        return w.listed != not_listed ? names.listed_inode(w.listed) : names.inode_of(spelling(w));
    }

    // Records pair `pair` as failed for `reason`, resting where `rest` says (a name of its own unless
    // `rest_name` is given).
    void fail(std::uint32_t pair, Reason reason, fs::StoredError error = {}, Rest rest = Rest::old_name,
              std::string rest_name = {});
    // Records that pair `pair` is to receive `final_name`, when that is not its trimmed new name.
    void set_final_text(std::uint32_t pair, std::string_view final_name);
    void succeed(std::uint32_t pair);
    void report(RunPhase phase, std::size_t done, std::size_t total) const;
    // Items between two reports of a pass: often enough for the bar to move smoothly, rarely enough to
    // cost nothing.
    static constexpr std::size_t items_per_report = 1000;
    bool cancel_requested() const { return options.cancel_requested && options.cancel_requested(); }
};

}  // namespace engine::run
