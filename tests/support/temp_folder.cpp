/*
 * Creates a uniquely named folder on disk, fills it from a short text layout and deletes the tree
 * on destruction. The constructor settles the root path first, because the calls that write, read
 * and list resolve names against it. Layout entries pass through `add`, which hands files to
 * `write`; `snapshot` reads contents back through `read`.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#if defined(_WIN32)
#include "fs/windows_paths.h"
#endif

namespace std_fs = std::filesystem;

TempFolder::TempFolder(std::initializer_list<std::string> layout) {
    std::random_device device;
    const auto base = std_fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / engine::path_from_utf8("renamer_test_" + std::to_string(device()));
        // False means the name already exists, so a folder left by another run is not adopted and
        // the next number is tried.
        if (std_fs::create_directory(candidate)) {
            path_ = candidate;
#if defined(_WIN32)
            // Kept in the `\\?\` form, so that the fixture's names are created, read and removed exactly
            // as given: a plain path would turn "name." into "name" and "CON" into the console.
            if (const auto literal = engine::fs::long_path(candidate)) path_ = *literal;
#endif
            break;
        }
    }
    if (path_.empty()) throw std::runtime_error("cannot create a temporary folder");
    for (const auto& entry : layout) add(entry);
}

TempFolder::~TempFolder() {
    // Passing `ec` keeps these filesystem calls from throwing out of the destructor.
    std::error_code ec;
    // Tests take permissions away to provoke failures; give them back so everything can be removed.
    for (auto it = std_fs::recursive_directory_iterator(path_, std_fs::directory_options::skip_permission_denied, ec);
         !ec && it != std_fs::recursive_directory_iterator(); it.increment(ec)) {
        // `is_directory` follows links; without the second test, a link's target outside this tree
        // would get its permissions changed.
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            // Must come before the increment, which opens this folder to descend into it.
            std_fs::permissions(it->path(), std_fs::perms::owner_all, std_fs::perm_options::add, ec);
        }
    }
    // The iterator visits only what lies below the root, not the root itself.
    std_fs::permissions(path_, std_fs::perms::owner_all, std_fs::perm_options::add, ec);
    std_fs::remove_all(path_, ec);
}

void TempFolder::add(const std::string& entry) const {
    if (!entry.empty() && entry.back() == '/') {
        std_fs::create_directories(*this / entry.substr(0, entry.size() - 1));
        return;
    }
    // For "sub/b.txt" the slash is at 3, so the content is "b.txt"; "a.txt" has none and is used
    // whole.
    const auto slash = entry.rfind('/');
    write(entry, slash == std::string::npos ? entry : entry.substr(slash + 1));
}

void TempFolder::write(const std::string& name, const std::string& content) const {
    const auto target = *this / name;
    std_fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + engine::utf8_from_path(target));
}

// A file that cannot be opened yields an empty string, just as an empty file does.
std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(*this / name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> TempFolder::snapshot() const {
    std::vector<std::string> out;
    for (const auto& e : std_fs::directory_iterator(path_)) {
        const std::string name = engine::utf8_from_path(e.path().filename());
        // These tests follow links: a link to a folder is listed as "name/", a dangling one as
        // "name@".
        if (e.is_directory()) {
            out.push_back(name + "/");
        } else if (e.is_regular_file()) {
            out.push_back(name + ":" + read(name));
        } else {
            out.push_back(name + "@");
        }
    }
    // Directory iteration order is unspecified, so sorting makes results comparable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> out;
    for (const auto& e : std_fs::directory_iterator(path_)) out.push_back(engine::utf8_from_path(e.path().filename()));
    std::sort(out.begin(), out.end());
    return out;
}
