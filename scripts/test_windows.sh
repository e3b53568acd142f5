#!/usr/bin/env bash
# Runs the Windows build (scripts/build_windows.sh) under Wine: the engine, workbook-reader, table-writer
# and Name-list copy-pass test executables, then file_renamer.exe on a virtual X display, whose title and
# size are checked and whose three pages are saved as screenshots into build-windows/screenshots/, then the
# cancelling of long runs by real input (tests/e2e/cancel_by_real_input.sh on build-windows/probe/). Ends
# with one line per part.
#
#   scripts/test_windows.sh           the tests, then the window (needs build-windows/dist/)
#   scripts/test_windows.sh --no-qt   the tests only
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
windows=$root/scripts/windows
build=$root/build-windows
shots=$build/screenshots
logs=$build/test-logs
with_window=1
[ "${1:-}" = --no-qt ] && with_window=0

source "$windows/wine_env.sh"
say() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*"; }

prefix=${FILE_RENAMER_WINDOWS_PREFIX:-$cache/prefix}
gcc_runtime_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
prepare_wine_prefix
# The test executables find their DLLs (ICU, libzip, the MinGW runtime) where they were built.
WINEPATH="$("$wine64" winepath -w "$prefix/bin");$("$wine64" winepath -w "$gcc_runtime_dir");$("$wine64" winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
mkdir -p "$logs"

summary=()
status=0
for test in tests/engine/engine_test tests/spreadsheet/workbook_reader_test tests/spreadsheet/table_writer_test \
  tests/name_list_pass_test; do
  name=${test##*/}
  say "$name under Wine"
  log=$logs/$name.log
  # From the executable's own folder, on Wine's Z: drive, so that the fixtures' Linux paths resolve.
  if (cd "$build/$(dirname "$test")" && "$wine64" "$name.exe" --gtest_color=no) >"$log" 2>&1; then
    result=passed
  else
    result=FAILED
    status=1
  fi
  passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log")
  failed=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\?, listed below.*/\1/p' "$log")
  skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?, listed below.*/\1/p' "$log")
  summary+=("$name: $result, ${passed:-0} passed, ${failed:-0} failed, ${skipped:-0} skipped (log: $log)")
  grep '^\[  FAILED  \] [A-Za-z]' "$log" | sort -u || true
done

# The helper the window reads workbooks in: a sound workbook is answered, and so, within the time the
# window allows, is a workbook whose compound-file chain loops on itself.
say "read_workbook.exe under Wine"
helper_result=passed
(cd "$build/app" && "$wine64" read_workbook.exe "$root/tests/spreadsheet/fixtures/libreoffice.xlsx") \
  >"$logs/read_workbook_sound.out" 2>"$logs/read_workbook.log" || { helper_result="FAILED (sound workbook)"; status=1; }
[ -s "$logs/read_workbook_sound.out" ] || { helper_result="FAILED (no answer)"; status=1; }
(cd "$build/app" && timeout 60 "$wine64" read_workbook.exe "$root/tests/fuzz/regressions/looping_directory_chain.xls") \
  >"$logs/read_workbook_looping.out" 2>>"$logs/read_workbook.log" || { helper_result="FAILED (looping chain)"; status=1; }
[ -s "$logs/read_workbook_looping.out" ] || { helper_result="FAILED (no answer for a looping chain)"; status=1; }
summary+=("read_workbook.exe: $helper_result")

if [ "$with_window" = 1 ]; then
  dist=$build/dist
  [ -f "$dist/file_renamer.exe" ] || { echo "test_windows: no $dist/file_renamer.exe; run scripts/build_windows.sh" >&2; exit 1; }
  rm -rf "$shots" && mkdir -p "$shots"
  work=$(mktemp -d)
  app_pid=""
  xvfb_pid=""
  cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    "$wineserver" -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
  }
  trap cleanup EXIT
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "test_windows: Xvfb did not start" >&2; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$work/display")"

  say "file_renamer.exe under Wine on $DISPLAY"
  # The test programs above ran without a display, and Wine's desktop process keeps the display it was
  # started with: a fresh Wine session lets the window reach the X server.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  (cd "$dist" && exec "$wine64" file_renamer.exe) >"$logs/file_renamer.log" 2>&1 &
  app_pid=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name 'Qorvane' | head -n1 || true)
  [ -n "$window" ] || { echo "test_windows: the window never appeared" >&2; cat "$logs/file_renamer.log"; exit 1; }
  sleep 3
  title=$(xdotool getwindowname "$window")
  geometry=$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
  window_result="window '$title', $geometry"
  case "$title" in
    "Qorvane文件批量重命名工具  "*) ;;
    *) window_result+=" (unexpected title)"; status=1 ;;
  esac
  [ "$geometry" = 980x850 ] || { window_result+=" (expected 980x850)"; status=1; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  for page in 1 2 3; do
    sleep 1
    /usr/bin/import -window "$window" "$shots/page$page.png"
    xdotool key ctrl+Tab
  done
  kill -0 "$app_pid" 2>/dev/null || { window_result+=" (the program ended early)"; status=1; }
  summary+=("file_renamer.exe: $window_result; screenshots: $(cd "$shots" && ls | sed "s|^|$shots/|" | tr '\n' ' ')")
  kill "$app_pid" 2>/dev/null || true
  app_pid=""

  # The check that Linux runs in its test suite, against the Windows build: runs of 100,000 files
  # cancelled by a click on 取消, Esc and the title bar's close button, through the X server, Wine's X
  # driver and Qt's windows platform. It brings its own X server, window manager and Wine session.
  say "cancelling runs of window_probe.exe under Wine"
  probe=$build/probe/window_probe.exe
  cancel_log=$logs/cancel_by_real_input.log
  if [ ! -f "$probe" ]; then
    cancel_result="FAILED (no $probe; run scripts/build_windows.sh)"
    status=1
  elif "$root/tests/e2e/cancel_by_real_input.sh" --wine "$wine64" "$wineserver" "$probe" >"$cancel_log" 2>&1; then
    cancel_result=passed
  elif [ $? = 77 ]; then
    cancel_result="skipped: $(sed -n 's/^SKIPPED: //p' "$cancel_log")"
  else
    cancel_result=FAILED
    status=1
  fi
  summary+=("cancel by real input under Wine: $cancel_result (log: $cancel_log)")
fi

printf '%s\n' "${summary[@]}"
exit "$status"
