# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads, so std::thread and
# std::mutex work) against the third-party builds that build_third_party.sh keeps in the cache.
# Another prefix can be given with -DFILE_RENAMER_WINDOWS_PREFIX=... or the environment variable
# of the same name.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
# The -posix names, not the unsuffixed ones: those follow an alternative that may point at the
# win32-thread compiler, whose libstdc++ has no std::thread.
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

if(NOT FILE_RENAMER_WINDOWS_PREFIX)
  if(DEFINED ENV{FILE_RENAMER_WINDOWS_PREFIX})
    set(FILE_RENAMER_WINDOWS_PREFIX "$ENV{FILE_RENAMER_WINDOWS_PREFIX}")
  elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(FILE_RENAMER_WINDOWS_PREFIX "$ENV{XDG_CACHE_HOME}/file-renamer-windows/prefix")
  else()
    set(FILE_RENAMER_WINDOWS_PREFIX "$ENV{HOME}/.cache/file-renamer-windows/prefix")
  endif()
endif()
# try_compile projects read this file again without the cache: hand the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FILE_RENAMER_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} "${FILE_RENAMER_WINDOWS_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${FILE_RENAMER_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only the Windows builds' .pc files, never the host's: a host library found through pkg-config
# would be linked into a Windows binary.
set(ENV{PKG_CONFIG_LIBDIR} "${FILE_RENAMER_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Moc, rcc, uic and the other build-time Qt tools run on the build machine: Debian's own Qt 6.
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "Qt installation whose tools run on the build machine")
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the host Qt")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QT_HOST_PATH QT_HOST_PATH_CMAKE_DIR)
