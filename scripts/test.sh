#!/usr/bin/env bash
# Installs, checks the layering of the sources, then builds and runs the whole test suite twice, both times
# with clang, which with the precompiled headers it gets builds this code in two thirds of GCC's time:
# first a Release build with warnings as errors, compiled as one unit per batch of a target's files; then,
# file by file, so that every file is also seen to compile on its own, a build of the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer. In between, clang-tidy checks the program's own sources
# where it is installed. The output ends with ctest's summary of the second run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/install_deps.sh"

echo "== Layering"
bash "$root/scripts/check_layering.sh"

echo "== Release build, warnings as errors"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Release \
  -DFILE_RENAMER_WERROR=ON -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$root/build-test" --parallel "$jobs"
(cd "$root/build-test" && ctest --output-on-failure --timeout 300 --parallel "$jobs")

if command -v run-clang-tidy >/dev/null 2>&1; then
  echo "== clang-tidy"
  # Over the units of the program's own libraries, each of which includes a batch of its source files: one
  # parse and one walk through Qt's headers per batch instead of per file, a fifth of the time. Including
  # sources is what such a unit is for, so that check is left out here.
  run-clang-tidy -quiet -p "$root/build-test" -j "$jobs" -checks=-bugprone-suspicious-include \
    "$root/build-test/(engine|spreadsheet|gui|pages|app|photo_dates)/.*/unity_[0-9]+_cxx\.cxx$" \
    >"$root/build-test/clang-tidy.log" 2>&1 || { grep -E "(warning|error):" "$root/build-test/clang-tidy.log" >&2; exit 1; }
else
  echo "== clang-tidy not installed: skipped"
fi

echo "== The suite under AddressSanitizer and UndefinedBehaviorSanitizer"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DFILE_RENAMER_SANITIZE=ON -DFILE_RENAMER_WERROR=ON >/dev/null
cmake --build "$root/build-sanitize" --parallel "$jobs"
cd "$root/build-sanitize"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --timeout 600 --parallel "$jobs"
