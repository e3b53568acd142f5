add_engine_test(workbook_reader_test
  reader_test_zip.cpp
  reader_cell_text_test.cpp
  reader_producers_test.cpp
  reader_package_test.cpp
  reader_bad_input_test.cpp
  reader_legacy_structures_test.cpp
)
target_link_libraries(workbook_reader_test PRIVATE workbook_reader)
target_compile_definitions(workbook_reader_test PRIVATE
  PYTHON_EXECUTABLE="/usr/bin/python3"
  PRODUCER_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/write_producer_workbooks.py"
  READER_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
)
