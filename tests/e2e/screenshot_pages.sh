#!/usr/bin/env bash
# Starts the real program on a virtual X display, finds its window and saves a screenshot of each page.
# Usage: screenshot_pages.sh PROGRAM OUTPUT_DIR [SCALE] [LANGUAGE]
#   LANGUAGE: zh (the default) or en, chosen as the menu "语言 / Language" remembers it, in settings of the
#   script's own, so that the user's settings play no part.
set -euo pipefail
program=$1
out=$2
scale=${3:-1}
language=${4:-zh}
mkdir -p "$out"
suffix=""
[ "$scale" = 1 ] || suffix="_x$scale"
case "$language" in
  zh) expected_title="Qorvane文件批量重命名工具  " ;;
  en) expected_title="Qorvane Batch File Renamer  "; suffix="${suffix}_en" ;;
  *) echo "unknown language: $language"; exit 1 ;;
esac

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd lets the server pick a free display number, so parallel runs never collide.
Xvfb -displayfd 3 -screen 0 2400x2000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/qorvane-file-renamer"
[ "$language" = zh ] || printf '[window]\nlanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/qorvane-file-renamer/settings.conf"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Qorvane' | head -n 1)
[ -n "$window" ] || { echo "the program's window did not appear"; cat "$work/app.log"; exit 1; }

title=$(xdotool getwindowname "$window")
case "$title" in
  "$expected_title"*) ;;
  *) echo "unexpected window title: $title"; exit 1 ;;
esac

geometry=$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
echo "window $window: $title, $geometry"
[ "$geometry" = "$((980 * scale))x$((850 * scale))" ] || { echo "unexpected window size $geometry"; exit 1; }

xdotool windowfocus --sync "$window"
for page in 1 2 3; do
  sleep 0.5
  import -window "$window" "$out/page$page$suffix.png"
  echo "saved $out/page$page$suffix.png"
  xdotool key --window "$window" ctrl+Tab
done
kill -0 "$app_pid" || { echo "the program ended early"; cat "$work/app.log"; exit 1; }
