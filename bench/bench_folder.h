#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system temp directory (the file system the tests use), removed at the end.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Creates an empty file under each name.
    void fill(const std::vector<std::string>& names) const;

private:
    std::filesystem::path path_;
};
