# Dates taken: 10,000 camera-like JPEGs and 1,000 HEIF files read through the helper as the Numbering page
# reads them, cold and warm, against a bare read of each file's first 64 KiB in the same run.
# Run: build/bench/photo_dates_bench (makes its files with ImageMagick, exiftool and heif-enc).
add_executable(photo_dates_bench ${CMAKE_CURRENT_LIST_DIR}/photo_dates_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_folder.cpp)
target_link_libraries(photo_dates_bench PRIVATE numbering_page camera_files)
target_compile_definitions(photo_dates_bench PRIVATE READ_PHOTO_DATES="$<TARGET_FILE:read_photo_dates>")
add_dependencies(photo_dates_bench read_photo_dates)
