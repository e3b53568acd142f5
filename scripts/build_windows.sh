#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows (10 and later) on Debian 12, from Debian packages and Debian
# source packages only, and lays out a runnable folder build-windows/dist/ with its zip.
#
#   scripts/build_windows.sh           everything: third-party libraries (cached), the program, the tests
#                                      that run on Windows, dist/ and file-renamer-windows-<version>.zip,
#                                      and probe/, the test-only window that test_windows.sh clicks through
#   scripts/build_windows.sh --no-qt   only the engine, the workbook reader and writers, the Name-list
#                                      copy pass and their tests, without Qt (for testing those under Wine
#                                      while Qt is still being built)
#
# The third-party libraries (ICU, zlib, libzip, expat, freexl, libxlsxwriter, googletest, a minimal Qt 6) are
# cross-built once into ${XDG_CACHE_HOME:-~/.cache}/file-renamer-windows (see scripts/windows/README.md); a
# second run finds them there and only builds the project. Heavy steps run under nice with at most two jobs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
windows=$root/scripts/windows
build=$root/build-windows
dist=$build/dist
with_qt=1
case "${1:-}" in
  --no-qt) with_qt=0 ;;
  "") ;;
  *) echo "usage: build_windows.sh [--no-qt]" >&2; exit 2 ;;
esac

say() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*"; }

bash "$windows/install_tools.sh"
if [ "$with_qt" = 1 ]; then
  bash "$windows/build_third_party.sh"
else
  bash "$windows/build_third_party.sh" zlib expat libzip iconv freexl libxlsxwriter googletest icu
fi

say "configuring $build"
mkdir -p "$build"
cmake -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$windows/mingw-toolchain.cmake" >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log" >&2; exit 1; }

targets=(engine_test workbook_reader_test table_writer_test name_list_pass_test read_workbook)
if [ "$with_qt" = 1 ]; then
  grep -q '^Qt6_DIR:PATH=.*-NOTFOUND' "$build/CMakeCache.txt" \
    && { echo "build_windows: CMake found no Windows Qt in the cache" >&2; exit 1; }
  targets+=(file_renamer window_probe)
fi
say "building ${targets[*]}"
nice -n 10 cmake --build "$build" --parallel 2 --target "${targets[@]}"

[ "$with_qt" = 1 ] || { say "built without Qt: no dist/ folder"; exit 0; }

say "laying out $dist"
rm -rf "$dist"
mkdir -p "$dist"
cp "$build/app/file_renamer.exe" "$build/app/read_workbook.exe" "$dist/"
x86_64-w64-mingw32-strip --strip-unneeded "$dist/file_renamer.exe" "$dist/read_workbook.exe"
bash "$windows/deploy_runtime.sh" "$dist"

# The test-only window that scripts/test_windows.sh clicks through, in a folder of its own beside dist/,
# so that it never reaches the zip.
probe=$build/probe
rm -rf "$probe"
mkdir -p "$probe"
cp "$build/tests/e2e/window_probe.exe" "$probe/"
bash "$windows/deploy_runtime.sh" "$probe"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip_file=$build/file-renamer-windows-$version.zip
rm -f "$zip_file"
(cd "$dist" && zip -qr -X "$zip_file" .)
say "done: $dist ($(du -sh "$dist" | cut -f1)), $zip_file ($(du -h "$zip_file" | cut -f1))"
