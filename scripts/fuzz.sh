#!/usr/bin/env bash
# Builds a fuzz target with clang 14 into ./build-fuzz and fuzzes it: `scripts/fuzz.sh xlsx|xls|csv|photo
# SECONDS [libFuzzer options...]`, for one path of the workbook reader or for the date reader. The corpus
# grows in build-fuzz/corpus/<kind> from the producers' seeds; crashes land in build-fuzz/findings/<kind>.
# A finding in our own code, once fixed, goes into tests/fuzz/regressions/ (photo_regressions/ for dates)
# with its answer in the replay test.
#
# The .xls path and the date reader run in fork mode and go on past crashes: freexl, which reads .xls
# cells, and exiv2, which reads photos, are not hardened against damaged files (their helper processes
# contain them), and each of their crashes would end the run. For the date reader, exiv2 is built from
# Debian's source package (apt-get source, which needs a deb-src entry) with the same sanitizers and
# coverage into build-fuzz/exiv2, so that the fuzzer sees into its parsers. The date reader's inputs may
# reach 1 MiB, as a photo's metadata may.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?xlsx, xls, csv or photo}
seconds=${2:?seconds}
shift 2
bash "$root/scripts/install_deps.sh"
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
exiv2_prefix=
if [ "$kind" = photo ]; then
  exiv2_prefix=$build/exiv2/install
  if [ ! -f "$exiv2_prefix/lib/libexiv2.a" ]; then
    mkdir -p "$build/exiv2"
    (cd "$build/exiv2" && apt-get source exiv2 >source.log 2>&1) ||
      { echo "fuzz.sh: apt-get source exiv2 failed (a deb-src entry is needed; see $build/exiv2/source.log)" >&2; exit 1; }
    source_dir=$(find "$build/exiv2" -maxdepth 1 -type d -name 'exiv2-*' | head -1)
    CC=clang-14 CXX=clang++-14 cmake -S "$source_dir" -B "$build/exiv2/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DBUILD_SHARED_LIBS=OFF -DEXIV2_ENABLE_BMFF=ON -DEXIV2_ENABLE_VIDEO=ON -DEXIV2_ENABLE_NLS=OFF \
      -DEXIV2_ENABLE_PRINTUCS2=OFF -DEXIV2_BUILD_SAMPLES=OFF -DEXIV2_BUILD_EXIV2_COMMAND=OFF \
      -DCMAKE_INSTALL_PREFIX="$exiv2_prefix" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" >/dev/null
    cmake --build "$build/exiv2/build" --parallel 2 >/dev/null
    cmake --install "$build/exiv2/build" >/dev/null
  fi
fi
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DFILE_RENAMER_FUZZING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFILE_RENAMER_FUZZ_EXIV2="$exiv2_prefix" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
case "$kind" in
  xlsx | xls | csv) target=workbook_reader_fuzz_$kind seeds_target=fuzz_seed_corpus seeds=seed_corpus/$kind max_len=65536 ;;
  photo) target=photo_dates_fuzz seeds_target=photo_seed_corpus seeds=photo_seed_corpus max_len=1048576 ;;
  *) echo "fuzz.sh: unknown kind $kind (xlsx, xls, csv or photo)" >&2; exit 2 ;;
esac
cmake --build "$build" --parallel 2 --target "$target" "$seeds_target"
corpus="$build/corpus/$kind"
findings="$build/findings/$kind"
mkdir -p "$corpus" "$findings"
mode=()
case "$kind" in xls | photo) mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1) ;; esac
cd "$findings"
exec "$build/tests/fuzz/$target" "$corpus" "$build/tests/fuzz/$seeds" \
  -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=10 \
  -artifact_prefix="$findings/" "${mode[@]}" "$@"
