#pragma once

#include <system_error>

// Windows failures as error codes whose message() is the system's own text in UTF-8, in the user's
// language, without the CR LF it ends with: std::system_category would hand it over in the ANSI code page
// (GBK on a Chinese system), which pasted into a UTF-8 report line turns into noise.
namespace engine::fs {

std::error_code windows_error(unsigned long code);
std::error_code last_windows_error();
// An NTSTATUS of the native calls, as the Win32 error it stands for.
std::error_code nt_error(long status);

}  // namespace engine::fs
