# Name-list page: a list-mode pass copying many small files, against a bare copy loop and a loop of cp, and
# the same pass the way the page runs it (off the GUI thread, with progress).
add_executable(name_list_copy_bench ${CMAKE_CURRENT_LIST_DIR}/name_list_copy_bench.cpp)
target_link_libraries(name_list_copy_bench PRIVATE name_list_logic gui_support)
