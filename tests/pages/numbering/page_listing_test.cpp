/*
 * Checks how the page turns its folder text, target and filter into a list of items. The plain
 * listing and the detailed one have to agree on outcome, folder and names, and details added to a
 * plain listing afterwards have to match it too. Further tests change the folder between listing
 * and details, and take away the right to read it. Names are expected in natural order, so a2.txt
 * comes before a10.TXT.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/rename/outcome_text.h"
#include "pages/numbering/page_listing.h"
#include "tests/pages/numbering/unprivileged_file_access.h"
#include "tests/support/temp_folder.h"

using namespace numbering;
using engine::TargetKind;

namespace {

// Reduces detailed items to their names, in order, so that they compare directly with a plain
// listing.
std::vector<std::string> names_of(const std::vector<engine::ListedItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.name);
    return names;
}

}  // namespace

TEST(PageListing, FolderChecksAndFilter) {
    TempFolder dir({"b.txt", "a10.TXT", "a2.txt", "c.mp4", "photos.old/", "sub/"});
    const std::string folder = dir.path().string();
    struct Case {
        const char* name;
        std::string folder_text;
        TargetKind target;
        bool use_filter;
        std::string ext;
        ListingOutcome outcome;
        std::vector<std::string> items;
    };
    // A path to a file counts as no folder, just like a blank or missing one. The path is trimmed
    // of tabs and ideographic spaces too. The filter accepts mp4, .mp4 and *.MP4 alike and a lone
    // star lets everything through; it has no effect when switched off or when folders are listed.
    const Case cases[] = {
        {"blank", "  ", TargetKind::file, false, "", ListingOutcome::no_folder, {}},
        {"missing", folder + "/nope", TargetKind::file, false, "", ListingOutcome::no_folder, {}},
        {"a file", folder + "/b.txt", TargetKind::file, false, "", ListingOutcome::no_folder, {}},
        {"blanks around the path",
         " \t" + folder + "\u3000",
         TargetKind::file,
         false,
         "",
         ListingOutcome::listed,
         {"a2.txt", "a10.TXT", "b.txt", "c.mp4"}},
        {"filter trimmed, case ignored",
         folder,
         TargetKind::file,
         true,
         " Txt ",
         ListingOutcome::listed,
         {"a2.txt", "a10.TXT", "b.txt"}},
        {"filter off ignores the suffix",
         folder,
         TargetKind::file,
         false,
         "mp4",
         ListingOutcome::listed,
         {"a2.txt", "a10.TXT", "b.txt", "c.mp4"}},
        {"star keeps all",
         folder,
         TargetKind::file,
         true,
         "*",
         ListingOutcome::listed,
         {"a2.txt", "a10.TXT", "b.txt", "c.mp4"}},
        {"a leading dot is the extension's own",
         folder,
         TargetKind::file,
         true,
         ".mp4",
         ListingOutcome::listed,
         {"c.mp4"}},
        {"as a picker writes it", folder, TargetKind::file, true, "*.MP4", ListingOutcome::listed, {"c.mp4"}},
        {"folders ignore the filter",
         folder,
         TargetKind::dir,
         true,
         "mp4",
         ListingOutcome::listed,
         {"photos.old", "sub"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageListing listing = list_page_items({c.folder_text, c.target, c.use_filter, c.ext});
        EXPECT_EQ(listing.outcome, c.outcome);
        EXPECT_EQ(listing.items, c.items);
        // The folder is compared with the real path only after a successful listing; below, the
        // two listings must still agree on it in the other cases.
        if (c.outcome == ListingOutcome::listed) {
            EXPECT_EQ(listing.folder, dir.path());
        }
        const DetailedPageListing detailed = list_page_items_in_detail({c.folder_text, c.target, c.use_filter, c.ext});
        EXPECT_EQ(detailed.outcome, c.outcome);
        EXPECT_EQ(detailed.folder, listing.folder);
        EXPECT_EQ(names_of(detailed.items), c.items);
        // For a listing without a folder the expected names are empty, so asking for details then
        // has to give nothing.
        EXPECT_EQ(names_of(item_details(listing, c.target)), c.items);
    }
}

// The details describe the very items listed: an item gone since the listing is left out, one come since
// is not added, and each keeps the file's own size and identity.
TEST(PageListing, DetailsOfTheItemsListed) {
    TempFolder dir({"a.txt", "b.txt", "c.txt"});
    const PageListing listing = list_page_items({dir.path().string(), TargetKind::file, false, ""});
    // Both changes fall between the listing and the details: b.txt has to drop out, and d.txt must
    // not slip in.
    std::filesystem::remove(dir / "b.txt");
    dir.add("d.txt");
    const std::vector<engine::ListedItem> details = item_details(listing, TargetKind::file);
    EXPECT_EQ(names_of(details), (std::vector<std::string>{"a.txt", "c.txt"}));
    // Guards the indexing below; with b.txt gone, position 1 is c.txt.
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[1].size, std::filesystem::file_size(dir / "c.txt"));
    EXPECT_NE(details[0].identity, details[1].identity);
    EXPECT_TRUE(details[0].identity.known());
}

TEST(PageListing, FolderThatCannotBeReadGivesTheSystemsReason) {
    TempFolder dir({"locked/", "locked/a.txt"});
    // The bits are removed while the test still has its full rights. The folder above stays
    // accessible, so locked is found to be a folder and only reading it fails, which gives
    // unreadable instead of no_folder.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
    UnprivilegedFileAccess unprivileged;
    if (!unprivileged.active()) GTEST_SKIP() << "cannot drop file-system privileges here";
    const PageListing listing = list_page_items({(dir / "locked").string(), TargetKind::file, false, ""});
    EXPECT_EQ(listing.outcome, ListingOutcome::unreadable);
    // The expected reason is built from the error code rather than written out, so the test does
    // not depend on how the system words it.
    EXPECT_EQ(listing.unreadable_message,
              "无法读取目标文件夹：" + engine::system_error_text(std::make_error_code(std::errc::permission_denied)));
    EXPECT_TRUE(listing.items.empty());
    const DetailedPageListing detailed =
        list_page_items_in_detail({(dir / "locked").string(), TargetKind::file, false, ""});
    EXPECT_EQ(detailed.outcome, ListingOutcome::unreadable);
    EXPECT_EQ(detailed.unreadable_message, listing.unreadable_message);
}
