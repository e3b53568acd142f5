#pragma once

#include <string>
#include <vector>

// The window side of the typing benchmark: a process on the X server that shows a window and says, one
// line each on standard output, what it drew and when, in nanoseconds of the system's monotonic clock
// (which the driving process reads too):
//
//   field <t> <text>        the prefix field painted, holding <text>
//   preview <t> <name>      the preview painted, its first numbered line now giving <name>
//   load <t>                the folder was set and the preview asked for
//   ready <x> <y>           the prefix field's centre on the screen
//   stall <t> <us> <type>   one event kept the GUI thread busy for <us> microseconds
//   started <t>             the process has reached main()
//   built <t>               the window is built, about to be shown
//   painted <t>             the window's first paint
//
// Modes:
//   --typing FOLDER                the real window, the folder loaded into the Numbering page once shown
//   --first-paint real [FOLDER]    the real window as the program starts it, the folder preset when given
//   --first-paint bare             a bare main window with a QTabWidget of three empty pages
int run_typing_window(int argc, char** argv, const std::vector<std::string>& arguments);
