/*
 * Keeps a randomly named temp folder for the object's lifetime and fills it with empty files.
 */
#include "bench/bench_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <system_error>

namespace std_fs = std::filesystem;

BenchFolder::BenchFolder() {
    std::random_device device;
    path_ = std_fs::temp_directory_path() / ("renamer_bench_" + std::to_string(device()));
    std_fs::create_directory(path_);
}

BenchFolder::~BenchFolder() {
    // With an error code remove_all reports failure without a filesystem_error, which must not
    // leave a destructor.
    std::error_code ec;
    std_fs::remove_all(path_, ec);
}

void BenchFolder::fill(const std::vector<std::string>& names) const {
    for (const auto& name : names) {
        // O_EXCL makes a repeated name an error, so the folder holds exactly one file per name
        // given.
        const int fd = ::open((path_ / name).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
        ::close(fd);
    }
}
