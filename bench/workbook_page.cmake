# The Workbook page: loading a large workbook into the preview, and a large prefix-matched run.
# Run: build/bench/bench_workbook_page (writes its workbooks with /usr/bin/python3, compares with pandas).
add_executable(bench_workbook_page ${CMAKE_CURRENT_LIST_DIR}/workbook_page_bench.cpp)
target_link_libraries(bench_workbook_page PRIVATE renamer_gui PkgConfig::LIBZIP PkgConfig::EXPAT)
target_compile_definitions(bench_workbook_page PRIVATE READ_WORKBOOK="$<TARGET_FILE:read_workbook>")
