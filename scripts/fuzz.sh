#!/usr/bin/env bash
# Builds the workbook reader's fuzz target with clang 14 into ./build-fuzz and fuzzes one path of the
# reader: `scripts/fuzz.sh xlsx|xls|csv SECONDS [libFuzzer options...]`. The corpus grows in
# build-fuzz/corpus/<path> from the producers' seeds; crashes land in build-fuzz/findings/<path>. A finding
# in our own code, once fixed, goes into tests/fuzz/regressions/ with its answer in the replay test.
#
# The .xls path runs in fork mode and goes on past crashes: freexl, which reads .xls cells, is known to
# crash on damaged files (the helper process contains it), and each of its crashes would end the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?xlsx, xls or csv}
seconds=${2:?seconds}
shift 2
bash "$root/scripts/install_deps.sh"
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DFILE_RENAMER_FUZZING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --parallel 2 --target "workbook_reader_fuzz_$kind" fuzz_seed_corpus
corpus="$build/corpus/$kind"
findings="$build/findings/$kind"
mkdir -p "$corpus" "$findings"
mode=()
[ "$kind" = xls ] && mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
cd "$findings"
exec "$build/tests/fuzz/workbook_reader_fuzz_$kind" "$corpus" "$build/tests/fuzz/seed_corpus/$kind" \
  -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=10 \
  -artifact_prefix="$findings/" "${mode[@]}" "$@"
