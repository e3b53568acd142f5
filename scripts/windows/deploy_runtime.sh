#!/usr/bin/env bash
# deploy_runtime.sh EXE_DIR
# Copies next to the .exe files in EXE_DIR every DLL they need from the cached Windows prefix and
# the MinGW runtime (found by following the import tables, so nothing unused is shipped), the
# windows and offscreen platform plugins, the style and image-format plugins, Qt's Chinese
# translations and a qt.conf that makes Qt look for all of them there.
set -euo pipefail

exe_dir=${1:?usage: deploy_runtime.sh EXE_DIR}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/file-renamer-windows
prefix=${FILE_RENAMER_WINDOWS_PREFIX:-$cache/prefix}
triple=x86_64-w64-mingw32
translations=/usr/share/qt6/translations

[ -d "$exe_dir" ] || { echo "deploy_runtime: no folder $exe_dir" >&2; exit 1; }
[ -f "$prefix/bin/Qt6Core.dll" ] || { echo "deploy_runtime: no Windows Qt in $prefix; run build_third_party.sh" >&2; exit 1; }

gcc_runtime_dir=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
dll_dirs=("$prefix/bin" "$gcc_runtime_dir" "/usr/$triple/lib")

# Copies a DLL unless an up-to-date copy is there, without its symbol tables (a third smaller).
copy_dll() {
  local source=$1 target_dir=$2
  local target=$target_dir/${source##*/}
  [ -f "$target" ] && [ "$target" -nt "$source" ] && return 0
  $triple-strip --strip-unneeded -o "$target" "$source"
}

copy_plugins() {
  local kind=$1; shift
  local name
  mkdir -p "$exe_dir/$kind"
  for name in "$@"; do
    [ -f "$prefix/plugins/$kind/$name.dll" ] || { echo "deploy_runtime: plugin $kind/$name missing in $prefix" >&2; exit 1; }
    copy_dll "$prefix/plugins/$kind/$name.dll" "$exe_dir/$kind"
  done
}

copy_plugins platforms qwindows qoffscreen
copy_plugins styles qwindowsvistastyle
copy_plugins imageformats qico qgif qjpeg

# Windows' own DLLs are in none of dll_dirs: they are left out.
find_dll() {
  local dir found
  for dir in "${dll_dirs[@]}"; do
    found=$(find "$dir" -maxdepth 1 -iname "$1" -print -quit)
    [ -n "$found" ] && { echo "$found"; return 0; }
  done
  return 1
}

imports_of() {
  $triple-objdump -p "$1" | awk '/DLL Name:/ {print $3}'
}

pending=()
while IFS= read -r -d '' binary; do pending+=("$binary"); done \
  < <(find "$exe_dir" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
declare -A seen=()
while [ ${#pending[@]} -gt 0 ]; do
  binary=${pending[0]}
  pending=("${pending[@]:1}")
  for name in $(imports_of "$binary"); do
    key=${name,,}
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    if source=$(find_dll "$name"); then
      copy_dll "$source" "$exe_dir"
      pending+=("$exe_dir/${source##*/}")
    fi
  done
done

mkdir -p "$exe_dir/translations"
for qm in "$translations"/qtbase_zh_CN.qm "$translations"/qt_zh_CN.qm; do
  [ -f "$qm" ] && cp -u "$qm" "$exe_dir/translations/"
done

# Plugins and translations are looked up beside the program, not in the prefix Qt was built for.
cat >"$exe_dir/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = .
Translations = translations
CONF
