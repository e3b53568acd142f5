// Many small random batches of the rules users write (chains, exchanges, cycles, names taken by entries
// outside the batch, invalid and too-long names, one entry the kernel refuses to move), each checked
// against what a user must be able to rely on: every entry is either under its old name or, when its pair
// was applied, under its final name, and no temporary name is left behind.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "tests/engine/support/immutable_entry.h"
#include "tests/engine/support/rename_checks.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

const std::vector<std::string> kNames = {"a", "b", "c", "d", "e", "f", "A", "B", "a.txt", "b.txt", "c.txt", "C.TXT"};

std::string pick(std::mt19937& random, const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Where each entry is now, found by the content it was created with (a folder carries a file "id").
std::map<std::string, std::string> locations(const TempFolder& dir) {
    std::map<std::string, std::string> where;
    for (const auto& e : std_fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        where[e.is_directory() ? dir.read(name + "/id") : dir.read(name)] = name;
    }
    return where;
}

}  // namespace

TEST(RenameBatches, EveryEntryEndsUnderItsOldOrItsFinalNameAndNothingIsHidden) {
    std::mt19937 random(20261216);
    bool immutable_seen = false;
    for (int batch = 0; batch < 400; ++batch) {
        SCOPED_TRACE("batch " + std::to_string(batch));
        TempFolder dir;
        std::vector<std::string> present;
        for (const auto& name : kNames) {
            if (random() % 3 == 0) continue;
            if (random() % 4 == 0) {
                dir.add(name + "/");
                dir.write(name + "/id", name);
            } else {
                dir.write(name, name);
            }
            present.push_back(name);
        }
        if (present.empty()) continue;
        std::unique_ptr<ImmutableEntry> locked;
        if (random() % 3 == 0) {
            locked = std::make_unique<ImmutableEntry>(dir / pick(random, present));
            immutable_seen = immutable_seen || locked->applied();
        }
        std::vector<RenamePair> pairs;
        const std::size_t count = 1 + random() % present.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::string new_name = pick(random, kNames);
            if (random() % 25 == 0) new_name = std::string(300, 'x');
            if (random() % 25 == 0) new_name = "bad?";
            pairs.push_back({random() % 15 == 0 ? "missing" : pick(random, present), new_name});
        }
        const auto mode = random() % 2 == 0 ? ConflictMode::strict : ConflictMode::auto_suffix;
        const auto before = locations(dir);
        const Worded result = worded_rename(dir.path(), pairs, mode);
        expect_invariants(result, pairs.size());

        std::map<std::string, std::string> expected = before;
        for (const auto& [old_name, final_name] : result.applied_pairs) {
            for (auto& [identity, name] : expected) {
                if (before.at(identity) == old_name) name = final_name;
            }
        }
        EXPECT_EQ(locations(dir), expected);
        for (const auto& name : dir.names()) EXPECT_FALSE(name.starts_with(".__tmp_renamer__")) << name;
        // An undisturbed batch never needs a name other than the old or the final one.
        for (const auto& line : result.errors) {
            EXPECT_EQ(line.find("（已改名为"), std::string::npos) << line;
            EXPECT_EQ(line.find("（仍在临时名称"), std::string::npos) << line;
        }
    }
    if (!immutable_seen) std::cout << "note: no entry could be made immutable here; those batches ran without one\n";
}
