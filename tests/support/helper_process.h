#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// One run of the helper program read_workbook on a workbook, as the window makes it: without a shell,
// its standard output collected, its standard error dropped.
struct HelperProcessRun {
    bool finished = false;  // false: still going after the patience given, and killed
    bool signalled = false;
    int exit_code = -1;
    std::string output;
};

HelperProcessRun run_helper_process(const std::string& helper, const std::filesystem::path& workbook,
                                    std::chrono::milliseconds patience);
