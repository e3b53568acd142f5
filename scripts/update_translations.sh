#!/usr/bin/env bash
# Brings the English translation up to date with the sources: Qt's lupdate reads every tr(),
# QCoreApplication::translate() and QT_TRANSLATE_NOOP() in app/, gui/ and pages/, adds the texts that are
# new as unfinished, marks those whose Chinese changed as unfinished, and drops those no longer used.
# Translate what is unfinished (in Qt Linguist: linguist translations/file_renamer_en.ts), then commit the
# file; the build turns it into the .qm the program carries.
#
# Usage: scripts/update_translations.sh [TS_FILE]
#   TS_FILE defaults to translations/file_renamer_en.ts; the test of the translation updates a copy.
#   LUPDATE names another lupdate than Debian's /usr/lib/qt6/bin/lupdate (package qt6-l10n-tools).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/translations/file_renamer_en.ts}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
# Without source locations, a change to the code moves nothing in the file but its own texts, and two
# branches' translations merge message by message.
"$lupdate" -silent -no-obsolete -locations none -source-language zh_CN -target-language en \
  -I "$root" -extensions cpp,h app gui pages -ts "$ts"
