#!/usr/bin/env bash
# Packs the build tree with CPack and checks the .deb with lintian: no error and no warning; the program
# and its two helpers inside are stripped, with their debug symbols in the -dbgsym package, and it comes with its manual page,
# copyright file and changelog.
# Usage: debian_package_lintian.sh BUILD_DIR
set -euo pipefail
build=$1
if ! command -v lintian >/dev/null 2>&1; then
  echo "SKIPPED: lintian is not installed (scripts/install_deps.sh installs it)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(find "$work" -maxdepth 1 -name 'qorvane-file-renamer_*.deb')
dbgsym=$(find "$work" -maxdepth 1 -name 'qorvane-file-renamer-dbgsym_*.ddeb')
[ -n "$deb" ] || { echo "no package was made"; cat "$work/cpack.log"; exit 1; }
[ -n "$dbgsym" ] || { echo "no -dbgsym package was made"; ls "$work"; exit 1; }

failed=0
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$work/lintian.log"; then
  echo "lintian reports errors or warnings"
  failed=1
fi

dpkg-deb -c "$deb" >"$work/contents"
for path in ./usr/bin/file_renamer ./usr/libexec/qorvane-file-renamer/read_workbook \
            ./usr/libexec/qorvane-file-renamer/read_photo_dates ./usr/share/man/man1/file_renamer.1.gz \
            ./usr/share/doc/qorvane-file-renamer/copyright ./usr/share/doc/qorvane-file-renamer/changelog.gz \
            ./usr/share/applications/file_renamer.desktop; do
  grep -q " $path\$" "$work/contents" || { echo "missing from the package: $path"; failed=1; }
done

dpkg-deb -x "$deb" "$work/root"
for program in usr/bin/file_renamer usr/libexec/qorvane-file-renamer/read_workbook \
               usr/libexec/qorvane-file-renamer/read_photo_dates; do
  if readelf -S "$work/root/$program" | grep -q -E '\.(symtab|debug_)'; then
    echo "$program in the package is not stripped"
    failed=1
  fi
done
# Listed into a file first: grep -q stops reading at the first match, which would end dpkg-deb by SIGPIPE.
dpkg-deb -c "$dbgsym" >"$work/dbgsym_contents"
[ "$(grep -c '/usr/lib/debug/.build-id/.*\.debug$' "$work/dbgsym_contents")" -eq 3 ] ||
  { echo "the -dbgsym package does not hold the debug files of the program and its two helpers"; failed=1; }
grep -q '^Depends:.*qt6-translations-l10n' <(dpkg-deb -f "$deb") || { echo "the package does not depend on Qt's translations"; failed=1; }

exit "$failed"
