# Name-list page: pairing 10,000 new names with 10,000 items as the user types, and the listing that leaves
# out the output folder.
find_package(benchmark REQUIRED)
add_executable(name_list_pairing_bench ${CMAKE_CURRENT_LIST_DIR}/name_list_pairing_bench.cpp)
target_link_libraries(name_list_pairing_bench PRIVATE renamer_gui test_support benchmark::benchmark)
