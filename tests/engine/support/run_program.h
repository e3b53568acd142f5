#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    bool started = false;
    int exit_code = -1;
    std::string output;  // standard output and standard error together
};

// Whether the program's output is kept. A program that leaves a daemon behind (a FUSE mount) must have it
// discarded, or the daemon would hold the pipe open and the run would never see its end.
enum class ProgramOutput { captured, discarded };

// Runs a program (found on PATH or in the system folders) with the given arguments, without a shell, and
// waits for it.
ProgramRun run_program(const std::vector<std::string>& argv, ProgramOutput output = ProgramOutput::captured);
