# Sourced by the scripts that run Windows programs under Wine: one Wine prefix in the cache, no
# Mono/Gecko install prompts, no debug chatter, and a way to give programs QT_* variables.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/file-renamer-windows
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Debian installs the 64-bit loader outside PATH; /usr/bin/wine would look for wine32 first.
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
# A folder with a CJK font for the offscreen platform, which reads fonts only from QT_QPA_FONTDIR.
cjk_font_dir=/usr/share/fonts/opentype/noto

prepare_wine_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  "$wine64" wineboot -i >/dev/null 2>&1
  "$wineserver" -w
}

# run_with_qt_env "program.exe args": Wine drops QT_* variables from the environment it hands to
# Windows programs, so they are set inside cmd. Runs in the current folder.
run_with_qt_env() {
  local font_dir
  font_dir=$("$wine64" winepath -w "$cjk_font_dir" 2>/dev/null)
  "$wine64" cmd /c "set QT_QPA_FONTDIR=$font_dir&& $1"
}
