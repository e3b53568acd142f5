#!/usr/bin/env bash
# Cross-builds, from Debian's source packages, every third-party library the Windows build links
# (zlib, expat, libzip, iconv, freexl, libxlsxwriter, ICU, a minimal Qt 6, googletest) for
# x86_64-w64-mingw32 into one prefix in the cache. A component whose stamp (name and Debian source version) is present is
# skipped, so a second run does nothing. Name components on the command line to build only those.
#
# Cache layout (${XDG_CACHE_HOME:-~/.cache}/file-renamer-windows):
#   prefix/   the installed Windows libraries, headers, .pc files, CMake packages, DLLs in bin/
#   work/     Debian sources and build folders (can be deleted once everything is built)
#   logs/     one log per component step
#   stamps/   one file per finished component
set -euo pipefail
shopt -s inherit_errexit

script_dir=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/file-renamer-windows
prefix=$cache/prefix
work=$cache/work
logs=$cache/logs
stamps=$cache/stamps
toolchain=$script_dir/mingw-toolchain.cmake
patches=$script_dir/patches
triple=x86_64-w64-mingw32
jobs=2
all_components=(zlib expat libzip iconv freexl libxlsxwriter googletest icu qtbase)

heavy() { nice -n 19 "$@"; }

say() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*"; }

# The Debian source versions of a package in the local package lists, newest first, with their
# epochs (as `apt-get source package=version` wants them).
source_versions() {
  local versions=() i j t
  mapfile -t versions < <(apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -u)
  [ ${#versions[@]} -gt 0 ] || { echo "build_third_party: apt knows no source package '$1' (deb-src entry missing?)" >&2; return 1; }
  for ((i = 0; i < ${#versions[@]}; i++)); do
    for ((j = i + 1; j < ${#versions[@]}; j++)); do
      if dpkg --compare-versions "${versions[j]}" gt "${versions[i]}"; then
        t=${versions[i]} versions[i]=${versions[j]} versions[j]=$t
      fi
    done
  done
  printf '%s\n' "${versions[@]}"
}

# Downloads the newest version of a source package that the mirror serves (a mirror can list a
# security update's source yet not hold it) into download_dir, and sets fetched_version.
download_source() {
  local package=$1 v
  for v in $(source_versions "$package"); do
    download_dir=$work/download/$package-${v#*:}
    rm -rf "$download_dir" && mkdir -p "$download_dir"
    if (cd "$download_dir" && apt-get source --download-only "$package=$v") >>"$logs/$package-fetch.log" 2>&1; then
      fetched_version=$v
      return 0
    fi
    rm -rf "$download_dir"
  done
  echo "build_third_party: no version of source package '$package' could be downloaded, see $logs/$package-fetch.log" >&2
  return 1
}

# Unpacks a Debian source package (with Debian's own patches applied) plus our patches for it
# into source_dir, and sets fetched_version. A tree unpacked by an earlier, interrupted run is
# reused, so that its build resumes instead of starting over.
fetch_source() {
  local package=$1 patch_dir=${2:-} v
  local marker_name=.file-renamer-unpacked-$(patch_set_id "$patch_dir")
  for v in $(source_versions "$package"); do
    source_dir=$work/src/$package-${v#*:}
    if [ -f "$source_dir/$marker_name" ]; then
      fetched_version=$v
      return 0
    fi
  done
  : >"$logs/$package-fetch.log"
  download_source "$package"
  source_dir=$work/src/$package-${fetched_version#*:}
  rm -rf "$source_dir" && mkdir -p "$work/src"
  dpkg-source --no-check -x "$download_dir"/*.dsc "$source_dir" >>"$logs/$package-fetch.log" 2>&1
  # dpkg-source leaves a copy of the upstream tarball beside the tree.
  rm -f "$work/src/${package}_"*
  rm -rf "$download_dir"
  local p
  for p in ${patch_dir:+"$patch_dir"/*.patch}; do
    [ -f "$p" ] || continue
    patch -d "$source_dir" -p1 --forward --batch <"$p" >>"$logs/$package-fetch.log" 2>&1 ||
      { echo "build_third_party: patch $(basename "$p") does not apply to $package $fetched_version" >&2; return 1; }
  done
  touch "$source_dir/$marker_name"
}

patch_set_id() {
  if [ -n "$1" ] && compgen -G "$1/*.patch" >/dev/null; then
    cat "$1"/*.patch | sha256sum | cut -c1-12
  else
    echo none
  fi
}

# Runs one step with its output in a log of its own; on failure shows the end of the log.
logged() {
  local log=$logs/$1; shift
  if ! "$@" >"$log" 2>&1; then
    echo "build_third_party: failed, see $log" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
}

cmake_cross() {
  local name=$1 src=$2; shift 2
  local build=$work/build/$name
  logged "$name-configure.log" heavy cmake -G Ninja -S "$src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DFILE_RENAMER_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  logged "$name-build.log" heavy cmake --build "$build" --parallel "$jobs"
  logged "$name-install.log" cmake --install "$build"
}

build_zlib() {
  fetch_source zlib
  local src=$source_dir build=$work/build/zlib
  # Debian's +dfsg tree drops win32/ (its MinGW makefile and the DLL's resource file, which the
  # CMake build needs too), so the library is compiled here directly, under the usual names
  # (zlib1.dll, libz.dll.a) that FindZLIB and other consumers expect.
  local names=(adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate
    inftrees trees uncompr zutil)
  local n sources=()
  for n in "${names[@]}"; do sources+=("$src/$n.c"); done
  rm -rf "$build" && mkdir -p "$build" "$prefix/bin" "$prefix/include" "$prefix/lib/pkgconfig"
  (cd "$build" &&
    logged zlib-build.log heavy $triple-gcc-posix -O2 -D_LARGEFILE64_SOURCE=1 -c "${sources[@]}" &&
    logged zlib-link.log $triple-gcc-posix -shared -o "$prefix/bin/zlib1.dll" "${names[@]/%/.o}" \
      -Wl,--out-implib,"$prefix/lib/libz.dll.a")
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  local version=${fetched_version#*:}
  version=${version%%.dfsg*}
  cat >"$prefix/lib/pkgconfig/zlib.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: zlib
Description: zlib compression library
Version: $version
Libs: -L\${libdir} -lz
Cflags: -I\${includedir}
PC
}

build_expat() {
  fetch_source expat "$patches/expat"
  local src=$source_dir
  [ -f "$src/CMakeLists.txt" ] || src=$src/expat
  cmake_cross expat "$src" -DEXPAT_SHARED_LIBS=ON -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_FUZZERS=OFF
}

build_libzip() {
  fetch_source libzip
  local src=$source_dir
  # Only deflate, as zip files written by spreadsheet programs use; no bzip2/xz/zstd or
  # encryption libraries to carry along.
  cmake_cross libzip "$src" -DBUILD_SHARED_LIBS=ON -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
    -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

# freexl needs iconv and libcharset, which MinGW lacks and Debian packages for no Windows target.
# GLib's source package carries win_iconv.c, an iconv over the Windows code-page API; with the
# one libcharset function it is built as a static library, so that it ends up inside freexl's DLL.
build_iconv() {
  local build=$work/build/iconv
  rm -rf "$build" && mkdir -p "$build" "$prefix/include" "$prefix/lib"
  : >"$logs/glib2.0-fetch.log"
  download_source glib2.0
  tar -xJf "$download_dir"/glib2.0_*.orig.tar.xz -C "$build" --strip-components=2 --wildcards '*/glib/win_iconv.c'
  rm -rf "$download_dir"
  (cd "$build" &&
    logged iconv-build.log $triple-gcc-posix -O2 -I"$script_dir/iconv" -c win_iconv.c "$script_dir/iconv/locale_charset.c")
  rm -f "$prefix/lib/libiconv.a"
  $triple-ar rcs "$prefix/lib/libiconv.a" "$build/win_iconv.o" "$build/locale_charset.o"
  cp "$script_dir/iconv/iconv.h" "$script_dir/iconv/localcharset.h" "$prefix/include/"
}

cross_env=(env CC=$triple-gcc-posix CXX=$triple-g++-posix AR=$triple-ar RANLIB=$triple-ranlib
  STRIP=$triple-strip WINDRES=$triple-windres)

build_freexl() {
  fetch_source freexl
  local src=$source_dir build=$work/build/freexl
  rm -rf "$build" && mkdir -p "$build"
  # Libtool makes no DLL that links a plain static archive (our iconv), so it builds the static
  # library and the DLL is linked from that, keeping the iconv symbols private to it.
  (cd "$build" &&
    logged freexl-configure.log heavy "${cross_env[@]}" "$src/configure" --host=$triple --prefix="$prefix" \
      --disable-shared --enable-static CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" &&
    logged freexl-build.log heavy make -j"$jobs" &&
    logged freexl-install.log make install &&
    logged freexl-link.log $triple-gcc-posix -shared -o "$prefix/bin/libfreexl-1.dll" \
      -Wl,--whole-archive "$prefix/lib/libfreexl.a" -Wl,--no-whole-archive \
      -L"$prefix/lib" -liconv -Wl,--exclude-libs,libiconv.a -Wl,--out-implib,"$prefix/lib/libfreexl.dll.a")
  rm -f "$prefix/lib/libfreexl.a" "$prefix/lib/libfreexl.la"
}

# With its own minizip (Debian links the system's, which has no Windows build here) over the cached
# zlib. Our patches make it open files through the Win32 wide-character functions under MinGW too, at
# any length, so that UTF-8 names and the \\?\ form past 260 characters reach the disk as given.
build_libxlsxwriter() {
  fetch_source libxlsxwriter "$patches/libxlsxwriter"
  local src=$source_dir
  cmake_cross libxlsxwriter "$src" -DBUILD_SHARED_LIBS=ON -DUSE_SYSTEM_MINIZIP=OFF \
    -DUSE_OPENSSL_MD5=OFF -DUSE_NO_MD5=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
}

build_googletest() {
  fetch_source googletest
  local src=$source_dir
  # Static libraries: a test executable then needs no googletest DLL beside it under Wine.
  cmake_cross googletest "$src" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON \
    -Dgtest_disable_pthreads=OFF
}

# ICU's data and code generators must run on the build machine, so ICU is built twice: natively
# for those tools, then for Windows with --with-cross-build pointing at the native build.
build_icu() {
  fetch_source icu
  local src=$source_dir
  local native=$work/build/icu-native cross=$work/build/icu-windows
  if [ ! -f "$native/.built" ]; then
    rm -rf "$native" && mkdir -p "$native"
    (cd "$native" &&
      logged icu-native-configure.log heavy "$src/source/configure" --disable-tests --disable-samples \
        --disable-extras --disable-layoutex --disable-icuio &&
      logged icu-native-build.log heavy make -j"$jobs")
    touch "$native/.built"
  fi
  rm -rf "$cross" && mkdir -p "$cross"
  (cd "$cross" &&
    logged icu-windows-configure.log heavy "${cross_env[@]}" "$src/source/configure" --host=$triple \
      --with-cross-build="$native" --prefix="$prefix" --enable-shared --disable-static \
      --disable-tests --disable-samples --disable-extras --disable-layoutex --disable-icuio \
      --disable-tools &&
    logged icu-windows-build.log heavy make -j"$jobs" &&
    logged icu-windows-install.log make install)
}

build_qtbase() {
  fetch_source qt6-base "$patches/qtbase"
  local src=$source_dir
  # Core, Gui, Widgets, Concurrent and Test with the windows and offscreen platforms. Bundled
  # zlib/png/harfbuzz/freetype/pcre2: the offscreen platform draws text through FreeType.
  # Debian's +dfsg tarball drops src/3rdparty/wintab, hence no tablet events. OpenGL is off in
  # all its forms: FEATURE_opengl=OFF alone still leaves dynamic OpenGL on. Direct2D stays on:
  # the windows plugin's DirectWrite font code is only built with it; Direct2D 1.1 only brings
  # the separate direct2d platform plugin, which nothing here uses.
  cmake_cross qtbase "$src" -DBUILD_SHARED_LIBS=ON \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_concurrent=ON \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_opengles2=OFF -DFEATURE_opengl_desktop=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON -DFEATURE_directwrite=ON -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON
}

component_package() {
  case $1 in
    zlib | expat | libzip | freexl | libxlsxwriter | googletest | icu) echo "$1" ;;
    iconv) echo glib2.0 ;;
    qtbase) echo qt6-base ;;
    *) echo "build_third_party: unknown component '$1' (known: ${all_components[*]})" >&2; return 1 ;;
  esac
}

stamp_name() {
  local component=$1 version=$2 suffix=""
  [ -d "$patches/$component" ] && suffix=-patches-$(patch_set_id "$patches/$component")
  echo "$stamps/$component-${version#*:}$suffix"
}

main() {
  bash "$script_dir/install_tools.sh"
  mkdir -p "$prefix" "$work" "$logs" "$stamps"
  local components=("$@")
  [ ${#components[@]} -gt 0 ] || components=("${all_components[@]}")
  local component package version cached started
  for component in "${components[@]}"; do
    package=$(component_package "$component")
    cached=""
    for version in $(source_versions "$package"); do
      if [ -f "$(stamp_name "$component" "$version")" ]; then cached=$version; break; fi
    done
    if [ -n "$cached" ]; then
      say "$component $cached: in the cache"
      continue
    fi
    say "$component: building (logs in $logs)"
    started=$(date +%s)
    fetched_version=""
    "build_$component"
    printf 'built in %ss\n' $(($(date +%s) - started)) >"$(stamp_name "$component" "$fetched_version")"
    say "$component $fetched_version: done in $(($(date +%s) - started))s"
  done
  say "prefix: $prefix"
}

main "$@"
