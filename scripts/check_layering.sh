#!/usr/bin/env bash
# Fails when a source file reaches past the layering: into another library's private src/ folder, from the
# engine, the reader, the writers or the date reader into Qt or the window's code, or from one page into
# another. The build's include folders alone do not stop the first, since the window's libraries export
# the source root.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
report() {
  echo "layering: $1" >&2
  echo "$2" >&2
  status=1
}
sources() { git ls-files -- "$@" | grep -E '\.(h|cpp)$' || true; }

found=$(sources . | xargs grep -nE '#include "[a-z_]+(/[a-z_]+)*/src/' || true)
[ -z "$found" ] || report "a private src/ folder included by its path" "$found"

found=$(sources engine spreadsheet photo_dates | xargs grep -nE '#include [<"](Q[A-Za-z]|gui/|pages/|app/)' || true)
[ -z "$found" ] || report "Qt or the window's code included below the window" "$found"

for page in numbering name_list workbook; do
  found=$(sources "pages/$page" "tests/pages/$page" | xargs grep -nE '#include "pages/' | grep -v "\"pages/$page/" || true)
  [ -z "$found" ] || report "pages/$page includes another page" "$found"
done
exit $status
