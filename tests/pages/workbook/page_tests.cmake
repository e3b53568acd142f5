# The page's plain logic, without a display.
add_engine_test(workbook_page_logic_test
  ${CMAKE_CURRENT_LIST_DIR}/prefix_index_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rule_resolution_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_report_test.cpp
  ${PROJECT_SOURCE_DIR}/pages/workbook/prefix_index.cpp
  ${PROJECT_SOURCE_DIR}/pages/workbook/rule_resolution.cpp
  ${PROJECT_SOURCE_DIR}/pages/workbook/run_report.cpp
)
