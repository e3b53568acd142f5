# The page's plain logic, without a display.
add_engine_test(workbook_page_logic_test
  ${CMAKE_CURRENT_LIST_DIR}/prefix_index_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rule_resolution_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_report_test.cpp
  ${PROJECT_SOURCE_DIR}/pages/workbook/prefix_index.cpp
  ${PROJECT_SOURCE_DIR}/pages/workbook/rule_resolution.cpp
  ${PROJECT_SOURCE_DIR}/pages/workbook/run_report.cpp
)

# The page through its widgets, with workbooks written by real producers.
add_gui_test(workbook_page_test
  ${CMAKE_CURRENT_LIST_DIR}/page_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workbook_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workbook_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workbook_writer.cpp
)
target_link_libraries(workbook_page_test PRIVATE Qt6::Test)
