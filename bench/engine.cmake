# Rename engine: listing and two-phase rename against their bare system-call floors.
add_executable(engine_bench
  ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_floors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_folder.cpp
)
target_link_libraries(engine_bench PRIVATE renamer_engine renamer_engine_internals)
