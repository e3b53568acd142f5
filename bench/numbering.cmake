# Numbering page: refreshing the preview and numbering a camera-sized folder through the page's own code.
find_package(benchmark REQUIRED)
add_executable(numbering_bench ${CMAKE_CURRENT_LIST_DIR}/numbering_bench.cpp)
target_link_libraries(numbering_bench PRIVATE renamer_gui test_support benchmark::benchmark)
