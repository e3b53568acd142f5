#!/usr/bin/env bash
# Runs a copy of scripts/run.sh, in a tree with nothing to build, without any display: it must stop with
# its message and exit status 1 before calling the installer or the build.
# Usage: run_command_without_display.sh SCRIPTS_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$1/run.sh" "$work/scripts/"
# Stand-ins that leave a trace if they are reached.
for script in build.sh install_deps.sh; do
  printf '#!/usr/bin/env bash\ntouch "%s/reached_%s"\n' "$work" "$script" >"$work/scripts/$script"
done

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$work/scripts/run.sh" 2>"$work/stderr" || status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
grep -q "no display found" "$work/stderr" || { echo "no message about the display:"; cat "$work/stderr"; exit 1; }
if ls "$work"/reached_* >/dev/null 2>&1; then
  echo "the run command went on to: $(ls "$work" | grep reached_)"
  exit 1
fi
echo "stopped before building: $(cat "$work/stderr")"
