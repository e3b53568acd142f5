# Typing into the Numbering page on a real X server (Xvfb + openbox, keys through XTest): keystroke to
# drawn and preview visible at 1,000 and 100,000 files, and the window's first paint against a bare one.
# Run: taskset -c 0,1 build/bench/numbering_typing_bench
find_package(X11 REQUIRED)
add_executable(numbering_typing_bench
  ${CMAKE_CURRENT_LIST_DIR}/numbering_typing_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typing_child.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typing_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typing_x_session.cpp
)
target_link_libraries(numbering_typing_bench PRIVATE renamer_gui X11::X11 X11::Xtst)
# X11's headers define macros (None, KeyPress, Bool) that Qt's headers use as names: the files that talk to
# the X server are compiled each on its own, never in one unit with the others.
set_target_properties(numbering_typing_bench PROPERTIES UNITY_BUILD OFF)
