# The names export and the rules kept as text: exporting 100,000 names and loading them back through the
# helper program, against listing the folder and reading a workbook of the same rules; and the same rules
# as CSV (in each encoding) against .xlsx, both through the helper.
add_executable(workbook_export_bench
  ${CMAKE_CURRENT_LIST_DIR}/workbook_export_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_folder.cpp
)
target_link_libraries(workbook_export_bench PRIVATE workbook_page_logic table_writer workbook_reader test_support)
target_compile_definitions(workbook_export_bench PRIVATE PYTHON_EXECUTABLE="/usr/bin/python3"
  READ_WORKBOOK="$<TARGET_FILE:read_workbook>")
add_dependencies(workbook_export_bench read_workbook)
