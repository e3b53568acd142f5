#!/usr/bin/env bash
# Installs the Debian packages that the Windows cross-build and its runs under Wine need, and a
# deb-src entry so that `apt-get source` can fetch the third-party sources the build compiles.
# Works as root or through sudo; does nothing when everything is already in place.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-translations-l10n
  wine wine64
  xvfb xauth x11-utils xdotool imagemagick fonts-noto-cjk
  zip unzip
)
deb_src_file=/etc/apt/sources.list.d/file-renamer-deb-src.sources

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  as_root=(false)
fi

# One deb-src stanza for each Debian `deb` source the machine already uses, in deb822 form, so the
# sources come from the same mirror and suites as the binary packages.
debian_deb_src_stanzas() {
  local f line
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    while read -r line; do
      # deb [options] URI suite components...
      set -- $line
      [ "${1:-}" = deb ] || continue
      shift
      local signed=""
      if [[ "${1:-}" == \[* ]]; then
        while [ $# -gt 0 ]; do
          case "$1" in *signed-by=*) signed=${1#*signed-by=}; signed=${signed%]} ;; esac
          [[ "$1" == *\] ]] && { shift; break; }
          shift
        done
      fi
      local uri=$1 suite=$2; shift 2
      [[ "$uri" == *debian* ]] || continue
      printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$*"
      [ -n "$signed" ] && printf 'Signed-By: %s\n' "$signed"
      printf '\n'
    done < <(grep -E '^[[:space:]]*deb[[:space:]]' "$f" || true)
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$deb_src_file" ] || continue
    # Keep stanzas that carry Debian binary packages; turn them into deb-src stanzas.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ && !/(^|\n)Enabled:[ \t]*no/ {
           n = split($0, lines, "\n"); out = ""
           for (i = 1; i <= n; i++) {
             if (lines[i] ~ /^#/) continue
             if (lines[i] ~ /^Types:/) lines[i] = "Types: deb-src"
             out = out lines[i] "\n"
           }
           printf "%s\n", out
         }' "$f"
  done
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Machines that already list Debian sources need no entry of ours (apt warns about duplicates).
need_deb_src=1
grep -qsE '^[[:space:]]*deb-src[[:space:]]|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
  /etc/apt/sources.list.d/*.sources && need_deb_src=0
[ ${#missing[@]} -eq 0 ] && [ $need_deb_src -eq 0 ] && exit 0

if [ "${as_root[0]:-}" = false ]; then
  [ $need_deb_src -eq 1 ] && missing+=("(a deb-src entry)")
  echo "install_tools: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

if [ $need_deb_src -eq 1 ]; then
  stanzas=$(debian_deb_src_stanzas)
  if [ -z "$stanzas" ]; then
    echo "install_tools: found no Debian 'deb' source to derive a deb-src entry from" >&2
    exit 1
  fi
  printf '%s\n' "$stanzas" | "${as_root[@]}" tee "$deb_src_file" >/dev/null
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
