#pragma once

#include <QString>

// Where a helper program the window runs lies: the path in `environment_variable` when it is set (tests
// and benches name the build's copy), else `name` (".exe" added on Windows) beside the program, else at
// `from_program`, a path relative to the program's folder (the installed package's libexec folder).
// Empty when none of them is an executable file.
QString find_helper_program(const char* environment_variable, const QString& name, const QString& from_program);
