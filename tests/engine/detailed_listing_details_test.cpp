// What list_items_in_detail tells of each item, through the standard library alone, so that the same
// test runs on Linux and under Wine on the Windows layer.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/listing/detailed_listing.h"
#include "tests/engine/support/listed_items.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

// 2023-11-14 22:13:20 UTC, in whole seconds: MinGW's standard library sets and reads times no finer.
constexpr std::int64_t kModifiedNs = 1'700'000'000'000'000'000;
constexpr std::int64_t kSecond = 1'000'000'000;

void set_modified(const std_fs::path& path) {
    using namespace std::chrono;
    const sys_time<nanoseconds> when{nanoseconds(kModifiedNs)};
    std_fs::last_write_time(path, std_fs::file_time_type::clock::from_sys(when));
}

}  // namespace

TEST(DetailedListingDetails, SizeModifiedTimeAndIdentity) {
    const TempFolder dir({"b.jpg", "照片/"});
    dir.write("a.jpg", std::string(12345, 'x'));
    set_modified(dir / "a.jpg");
    std_fs::create_hard_link(dir / "a.jpg", dir / "a - 副本.jpg");

    const auto files = list_items_in_detail(dir.path());
    ASSERT_EQ(files.size(), 3u);
    const ListedItem& a = item_named(files, "a.jpg");
    EXPECT_EQ(a.kind, TargetKind::file);
    EXPECT_EQ(a.size, 12345u);
    EXPECT_EQ(a.modified_ns, kModifiedNs);
    EXPECT_EQ(item_named(files, "a - 副本.jpg").identity, a.identity);
    EXPECT_NE(item_named(files, "b.jpg").identity, a.identity);
    EXPECT_EQ(item_named(files, "b.jpg").size, 5u);

    // The standard library cannot set a folder's time on Windows, but it can read it, to the second.
    const auto folders = list_items_in_detail(dir.path(), TargetKind::dir);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].kind, TargetKind::dir);
    const auto folder_time = std_fs::file_time_type::clock::to_sys(std_fs::last_write_time(dir / "照片"));
    EXPECT_EQ(folders[0].modified_ns / kSecond,
              std::chrono::duration_cast<std::chrono::seconds>(folder_time.time_since_epoch()).count());
}
