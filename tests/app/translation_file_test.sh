#!/usr/bin/env bash
# Fails when translations/file_renamer_en.ts is behind the sources (a text wrapped, changed or dropped
# since the file was last brought up to date) or holds a message without its English.
# Usage: translation_file_test.sh SOURCE_DIR
set -euo pipefail
root=$1
committed=$root/translations/file_renamer_en.ts
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ ! -x "$lupdate" ]; then
  echo "SKIP: $lupdate is missing (Debian package qt6-l10n-tools), so the translation cannot be checked"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$committed" "$work/file_renamer_en.ts"
LUPDATE=$lupdate "$root/scripts/update_translations.sh" "$work/file_renamer_en.ts"
if ! diff -u "$committed" "$work/file_renamer_en.ts"; then
  echo "FAIL: translations/file_renamer_en.ts is out of date: run scripts/update_translations.sh, translate what is new, commit"
  exit 1
fi

if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$committed"; then
  echo "FAIL: the messages above have no finished English translation"
  exit 1
fi
# A numerus message needs each of its forms.
if grep -n -E '<numerusform></numerusform>|<translation></translation>' "$committed"; then
  echo "FAIL: the messages above have an empty translation"
  exit 1
fi
echo "translations/file_renamer_en.ts is up to date and finished: $(grep -c '<message' "$committed") messages"
