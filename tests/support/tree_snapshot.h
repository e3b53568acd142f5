#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/path_text.h"

// Everything below `root`, sorted by relative path: "a/b.txt:content" for a file, "a/" for a folder,
// "a/l@target" for a symbolic link (never followed), "a/p?" for anything else.
inline std::vector<std::string> tree_snapshot(const std::filesystem::path& root) {
    namespace std_fs = std::filesystem;
    std::vector<std::string> out;
    for (auto it = std_fs::recursive_directory_iterator(root); it != std_fs::recursive_directory_iterator(); ++it) {
        const std::string rel = engine::utf8_from_path(it->path().lexically_relative(root));
        const auto status = it->symlink_status();
        if (std_fs::is_symlink(status)) {
            out.push_back(rel + "@" + engine::utf8_from_path(std_fs::read_symlink(it->path())));
        } else if (std_fs::is_directory(status)) {
            out.push_back(rel + "/");
        } else if (std_fs::is_regular_file(status)) {
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            out.push_back(rel + ":" + content.str());
        } else {
            out.push_back(rel + "?");
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}
