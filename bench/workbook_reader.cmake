# Reading a 100,000-rule workbook: the reader against pandas and against bare inflate-and-scan, and the
# hand-over through the helper program.
add_executable(workbook_reader_bench ${CMAKE_CURRENT_LIST_DIR}/workbook_reader_bench.cpp)
target_link_libraries(workbook_reader_bench PRIVATE workbook_reader test_support)
target_compile_definitions(workbook_reader_bench PRIVATE PYTHON_EXECUTABLE="/usr/bin/python3"
  READ_WORKBOOK="$<TARGET_FILE:read_workbook>")
add_dependencies(workbook_reader_bench read_workbook)
