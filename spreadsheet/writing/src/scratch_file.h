#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "spreadsheet/writing/text_table.h"

namespace spreadsheet {

// A file written so that its name never holds half of it: the content goes into a scratch file beside the
// target (a hidden name in the same folder, so that the final move is a rename within one file system),
// which is flushed to the disk and only then renamed to the target's name. A scratch file that is never
// placed is removed.
class ScratchFile {
public:
    // Creates the scratch file; error() says why it could not be. With `existing` keep, a target that
    // exists already is refused at once (file_exists, or is_a_directory for a folder), before anything is
    // written.
    ScratchFile(std::filesystem::path target, ExistingFile existing);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::error_code error() const { return error_; }
    // Where the content goes, for a C library that writes a file by its name: the name's own bytes on POSIX;
    // on Windows UTF-8 in the `\\?\` form, which the library turns into UTF-16 for the wide file functions and
    // which reaches past 260 characters.
    std::string name_for_library() const;

    std::error_code write(std::string_view bytes);
    // Flushes the content and renames the scratch file to the target's name: never over an existing entry
    // with `existing` keep (so a file made meanwhile is refused, not replaced), over an existing file
    // with replace. The folder is flushed too, where it can be, so that the new name survives a power cut.
    std::error_code place();

private:
#if defined(_WIN32)
    void* handle() const;
#else
    int descriptor() const;
#endif

    std::filesystem::path target_;
    ExistingFile existing_;
    std::filesystem::path path_;
    // The open scratch file: a descriptor on POSIX, a HANDLE on Windows; -1 (INVALID_HANDLE_VALUE) when none.
    std::intptr_t file_ = -1;
    bool placed_ = false;
    std::error_code error_;
};

}  // namespace spreadsheet
