#!/usr/bin/env bash
# Starts the program: first makes sure there is a display to show it on, then installs what is missing
# and builds the program alone (the tests and benchmarks are left for ./scripts/test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "file_renamer: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session." >&2
  exit 1
fi
bash "$root/scripts/build.sh" file_renamer
exec "$root/build/app/file_renamer"
