#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/text/path_text.h"

// A fresh folder under the system temp directory, removed with everything in it at the end of the test.
// Layout entries: "a.txt" is a file whose content is its own name, "sub/" a folder, "sub/b.txt" a file in it.
// Names are UTF-8, as everywhere in the program.
class TempFolder {
public:
    explicit TempFolder(std::initializer_list<std::string> layout = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A slash in `name` separates folders on every platform, the `\\?\` form of Windows included.
    std::filesystem::path operator/(const std::string& name) const {
        return (path_ / engine::path_from_utf8(name)).make_preferred();
    }

    void add(const std::string& entry) const;
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;

    // The folder's direct entries, sorted: "name:content" for a file, "name/" for a folder, "name@" otherwise.
    std::vector<std::string> snapshot() const;
    // Direct entry names, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};
