#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fs/file_identity.h"
#include "pages/name_list/name_list_words.h"

namespace name_list {

// Where the output folder lies, held as the identities of the output folder (when it exists) and of every
// existing folder above its real path: the output field may spell the folder otherwise than the source
// field does (a trailing separator, `..`, a link on the way), and identities see through all of them.
class OutputPlace {
public:
    explicit OutputPlace(const std::filesystem::path& output_folder);

    // Whether copying the folder `item` (a link to it followed) would copy the output folder too: the item
    // is the output folder or holds it somewhere below. Links inside the item are copied as links, so an
    // output folder reached only through one of them is not held.
    bool is_or_holds_output(const std::filesystem::path& item) const;

private:
    std::vector<engine::fs::FileIdentity> ancestry_;
};

// "输出目录位于要复制的“{item}”之中，请另选输出目录。": why a pass that would copy `item` does not begin.
std::string output_inside_item_message(std::string_view item, const NameListWords& words = {});

// The first of the folders `items` of `source_folder` that is the output folder or holds it.
std::optional<std::string> item_holding_output(const std::filesystem::path& source_folder,
                                               std::span<const std::string> items,
                                               const std::filesystem::path& output_folder);

}  // namespace name_list
