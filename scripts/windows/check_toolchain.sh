#!/usr/bin/env bash
# Builds scripts/windows/smoke against the cached Windows libraries with the toolchain file, lays
# out its runtime with deploy_runtime.sh and runs it under Wine: the googletest executable, the
# window on the offscreen platform (saving what it draws) and on the windows platform under Xvfb
# (a screenshot before and after a click on its button). Pictures go to the cache's smoke folder.
set -euo pipefail

script_dir=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/file-renamer-windows
build=$cache/smoke/build
shots=$cache/smoke/screenshots
display_number=${DISPLAY_NUMBER:-77}
window_title="文件批量重命名 · Windows 试验"

source "$script_dir/wine_env.sh"

say() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*"; }

say "building the smoke project"
cmake -G Ninja -S "$script_dir/smoke" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$script_dir/mingw-toolchain.cmake" >"$cache/logs/smoke-configure.log"
nice -n 19 cmake --build "$build" --parallel 2 >"$cache/logs/smoke-build.log"
bash "$script_dir/deploy_runtime.sh" "$build"
rm -rf "$shots" && mkdir -p "$shots"
prepare_wine_prefix

say "googletest under Wine"
(cd "$build" && "$wine64" libraries_test.exe)

say "window on the offscreen platform"
(cd "$build" && run_with_qt_env "hello_window.exe -platform offscreen --grab offscreen.png")
mv "$build/offscreen.png" "$shots/offscreen.png"

say "window on the windows platform, Xvfb :$display_number"
if [ -e "/tmp/.X$display_number-lock" ]; then
  echo "check_toolchain: display :$display_number is taken; choose another with DISPLAY_NUMBER=N" >&2
  exit 1
fi
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >"$cache/logs/smoke-xvfb.log" 2>&1 &
xvfb_pid=$!
app_pid=""
stop_started() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  "$wineserver" -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap stop_started EXIT
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
(cd "$build" && exec "$wine64" hello_window.exe --quit-after 120000) &
app_pid=$!
window=$(timeout 90 xdotool search --sync --name "$window_title" | head -n1)
[ -n "$window" ] || { echo "check_toolchain: the window never appeared" >&2; exit 1; }
sleep 3
say "window '$(xdotool getwindowname "$window")' $(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')"
/usr/bin/import -window root "$shots/windows.png"
# The button spans the bottom of the window; a click changes the label's text.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 21)) click 1
sleep 2
/usr/bin/import -window root "$shots/windows-clicked.png"
changed_pixels=$(/usr/bin/compare -metric AE "$shots/windows.png" "$shots/windows-clicked.png" null: 2>&1 || true)
[ "${changed_pixels%% *}" != 0 ] || { echo "check_toolchain: the click on the button changed nothing" >&2; exit 1; }
say "pictures in $shots"
