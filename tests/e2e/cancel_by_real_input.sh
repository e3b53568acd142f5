#!/usr/bin/env bash
# Cancels numbering runs of 100,000 files (3,000 under Wine, see below) through a real X server: the
# window (tests/e2e/window_probe) runs under Xvfb with openbox as its window manager, and xdotool clicks
# and types through XTest, the way a user's mouse and keyboard reach the program. One run is cancelled
# with a click on "取消", one with Esc and one with the close button of the dialog's title bar; each must
# end with the box saying that nothing was renamed, and the folder as it was, with nothing left under a
# temporary name. The first run is also started with a second click that lands while the run is already
# going, which must start nothing. A fourth run is started with Return on the focused "开始重命名", as a
# keyboard user starts it, and cancelled with Esc.
#
# Usage: cancel_by_real_input.sh PROBE
#          the Linux build's window_probe, on Qt's xcb platform
#        cancel_by_real_input.sh --wine WINE64 WINESERVER PROBE
#          window_probe.exe under Wine, on Qt's windows platform, in a Wine session of its own
#
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing or cannot start.
set -euo pipefail

wine=""
wineserver=""
if [ "${1:-}" = --wine ]; then
  wine=$2
  wineserver=$3
  shift 3
fi
probe=$1
items=100000
# Each rename of the file-system layer is slowed by this much, so that the first pass lasts long enough
# for a click on a loaded machine; a cancelled run puts back only the few items it has moved.
delay_us=100
if [ -n "$wine" ]; then
  # Wine looks a name that is not there up by reading the whole folder (Windows keeps an index), so every
  # check for a free name costs as much as the folder is long: with 100,000 files the checks before the
  # first pass alone last many minutes. A smaller folder, paced more, keeps the first pass as long.
  items=3000
  delay_us=3000
fi
skipped=77

skip() {
  echo "SKIPPED: $*"
  exit "$skipped"
}
fail() {
  echo "FAILED: $*"
  [ -f "${work:-}/probe.log" ] && { echo "--- probe output"; probe_lines; }
  [ -f "${work:-}/probe.err" ] && { echo "--- probe errors"; tail -n 20 "$work/probe.err"; }
  exit 1
}
say() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*"; }

for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install_deps.sh installs it)"
done

work=$(mktemp -d)
folder=$work/folder
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ -z "$wineserver" ] || "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# until_true SECONDS WHAT COMMAND...: polls COMMAND every 50 ms until it succeeds; fails after SECONDS.
until_true() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${seconds}s for $what"
    sleep 0.05
  done
}

# The probe's lines, without the carriage returns that a Windows program ends them with.
probe_lines() { tr -d '\r' 2>/dev/null <"$work/probe.log" || true; }
lines_of() { probe_lines | grep -c "^$1" || true; }
has_lines() { [ "$(lines_of "$1")" -ge "$2" ]; }
nth_line() { probe_lines | grep "^$1" | sed -n "$2p"; }

# -displayfd lets the server pick a free display number, so that parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
# A client that comes before the server takes connections fails at once (openbox then ends), so the server
# is asked first.
server_answers() { xprop -root >/dev/null 2>&1; }
for _ in $(seq 600); do server_answers && break; sleep 0.05; done
server_answers || skip "Xvfb on $DISPLAY does not answer: $(tail -n 3 "$work/xvfb.log")"

mkdir -p "$work/config" "$work/data" "$work/runtime" "$work/journals" "$folder"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 300); do wm_running && break; sleep 0.1; done
wm_running || skip "openbox did not start: $(tail -n 3 "$work/openbox.log")"

say "making $items files"
(cd "$folder" && seq -f 'photo%.0f.jpg' 1 "$items" | xargs touch)
listing() { ls -A "$folder"; }
listing >"$work/before"

folder_arg=$folder
journals_arg=$work/journals
if [ -n "$wine" ]; then
  # Wine's desktop process keeps the display it was started with: a fresh session starts on this one.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  folder_arg=$("$wine" winepath -w "$folder" 2>/dev/null)
  journals_arg=$("$wine" winepath -w "$work/journals" 2>/dev/null)
  "$wine" "$probe" --journals "$journals_arg" --folder "$folder_arg" --operation-delay-us "$delay_us" \
    >"$work/probe.log" 2>"$work/probe.err" &
else
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$probe" --journals "$journals_arg" --folder "$folder_arg" \
    --operation-delay-us "$delay_us" >"$work/probe.log" 2>"$work/probe.err" &
fi
pids+=($!)
until_true 120 "the window" has_lines ready 1
read -r _ start_x start_y <<<"$(nth_line ready 1)"
main=$(xdotool search --onlyvisible --name '^Qorvane' | head -n 1)
[ -n "$main" ] || fail "no window titled Qorvane on $DISPLAY"

# Not `ls | grep -q`: grep leaving early would fail the pipeline through ls's broken pipe.
temporary_entry_shows() { [ -n "$(ls -A "$folder" | grep -m 1 '^\.__tmp_renamer__' || true)" ]; }

# The close button is the right-most button of openbox's title bar: as wide as the bar is high, at the
# right end of the frame.
click_close_button() {
  local window=$1 x y width extents left right top
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/{print $4}')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/{print $4}')
  width=$(xwininfo -id "$window" | awk '/Width:/{print $2}')
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] || fail "the window manager gave the dialog no frame"
  IFS=, read -r left right top _ <<<"$extents"
  [ "$top" -gt 0 ] || fail "the dialog has no title bar"
  xdotool mousemove "$((x + width + right - top / 2))" "$((y - top / 2))" click 1
}

runs=0
for way in button escape close return; do
  runs=$((runs + 1))
  say "run $runs: cancelled by $way"
  if [ "$runs" = 1 ]; then
    # The second click comes while the first is running, before and under the progress dialog.
    xdotool mousemove --window "$main" "$start_x" "$start_y" click --repeat 2 --delay 150 1
  elif [ "$way" = return ]; then
    # The earlier clicks left the focus on the button; the window gets it back first.
    timeout 10 xdotool windowactivate --sync "$main" || fail "the window could not be given the focus"
    focused=$(probe_lines | grep '^focus ' | tail -n 1)
    [ "$focused" = "focus 开始重命名" ] || fail "the focus is not on the start button: $focused"
    xdotool key Return
  else
    xdotool mousemove --window "$main" "$start_x" "$start_y" click 1
  fi
  until_true 60 "progress dialog $runs" has_lines 'dialog ' "$runs"
  read -r _ title cancel_x cancel_y <<<"$(nth_line 'dialog ' "$runs")"
  dialog=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
  [ -n "$dialog" ] || fail "no window titled $title"
  until_true 60 "the first pass to move an item" temporary_entry_shows
  case $way in
    button) xdotool mousemove --window "$dialog" "$cancel_x" "$cancel_y" click 1 ;;
    escape | return)
      timeout 10 xdotool windowactivate --sync "$dialog" || fail "the dialog could not be given the focus"
      xdotool key Escape
      ;;
    close) click_close_button "$dialog" ;;
  esac
  until_true 60 "the summary of run $runs" has_lines box "$runs"
  box=$(nth_line box "$runs")
  [ "$box" = "box information|提示|已取消：没有任何项目被改名。" ] || fail "run $runs ended with: $box"
  listing >"$work/after"
  ! grep -q '^\.__tmp_renamer__' "$work/after" || fail "run $runs left items under temporary names"
  cmp -s "$work/before" "$work/after" \
    || fail "run $runs changed the folder: $(diff "$work/before" "$work/after" | head -n 5)"
  say "run $runs: $box; the folder is as it was"
done
[ "$(lines_of 'dialog ')" = "$runs" ] \
  || fail "a click during a run started another: $(lines_of 'dialog ') runs for $runs"
[ "$(lines_of box)" = "$runs" ] || fail "more boxes than runs"
say "passed: $runs runs cancelled through the window system"
