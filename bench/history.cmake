# The list of past runs: 50 journals of 300,000 items listed, one run's items shown, and filtered.
# Run: TMPDIR=/dev/shm build/bench/history_bench (its journals take about 1 GB).
add_executable(history_bench ${CMAKE_CURRENT_LIST_DIR}/history_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_folder.cpp)
target_link_libraries(history_bench PRIVATE renamer_gui test_support)
