#pragma once

#include <chrono>
#include <filesystem>

#include <QString>

#include "spreadsheet/workbook_reader.h"

class WorkProgress;

// Every workbook is read by the helper program read_workbook, in a process of its own: a reader that
// crashes on a damaged file, or runs away with memory or time on a hostile one, ends the helper, and the
// window goes on with everything the user had done.

// Thrown when the user cancelled the reading.
class ReadCancelled {};

// How long a reading may take before it is ended.
inline constexpr std::chrono::milliseconds read_workbook_timeout{60'000};

// The helper's path: the one FILE_RENAMER_READ_WORKBOOK names, else the one beside the running program,
// else the one in the installed location; empty when none exists.
QString find_read_workbook();

// Reads the workbook's first sheet in the helper at `helper`. A refusal by the reader is a ReadError with
// the reader's record; a crash, the memory limit, the timeout or a garbled answer is a ReadError whose record
// says that. A cancel request made through `progress` ends the helper and throws ReadCancelled.
spreadsheet::Sheet read_sheet_in_helper(const QString& helper, const std::filesystem::path& workbook,
                                        WorkProgress& progress,
                                        std::chrono::milliseconds timeout = read_workbook_timeout);
