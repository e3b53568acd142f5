# With clang (the sanitizer build of the test command, and the fuzzing build), precompiles once per target
# the standard headers nearly every file includes and, for the targets that see Qt, the widgets' Qt
# headers: parsing Qt's headers costs each file of the window about a second and a half, and the whole
# sanitizer build takes a quarter less time. GCC gains nothing from it here (its precompiled headers of Qt
# are large enough that loading one costs what parsing does), and it forgets there which code came from a
# system header, so that it reports libstdc++'s own false alarms. Applied to every target after all of
# them are defined, so that the CMakeLists stay about what is built.

# GCC does not remember, for code it reads back from a precompiled header, that it came from a system
# header, and so reports there what it stays silent on elsewhere: GCC 12's -Warray-bounds false alarms
# inside std::string. The sanitizer build, with clang, keeps the warning, and AddressSanitizer checks every
# access while the suite runs.
set(file_renamer_std_headers <algorithm> <filesystem> <functional> <memory> <optional> <string> <string_view>
    <system_error> <utility> <vector>)
set(file_renamer_qt_headers <QObject> <QString> <QStringList> <QVariant> <QWidget>)

# Whether linking any of `libs` brings Qt's headers: one is a Qt target, or passes one on through its
# interface.
function(_file_renamer_brings_qt libs out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(lib IN LISTS libs)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^Qt6::")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${lib})
      continue()
    endif()
    get_target_property(imported ${lib} IMPORTED)
    get_target_property(interface ${lib} INTERFACE_LINK_LIBRARIES)
    if(imported OR NOT interface)
      continue()
    endif()
    _file_renamer_brings_qt("${interface}" brings)
    if(brings)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(file_renamer_precompile_headers directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    if(NOT sources MATCHES "\\.cpp")
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    _file_renamer_brings_qt("${libs}" qt)
    if(qt)
      target_precompile_headers(${target} PRIVATE ${file_renamer_std_headers} ${file_renamer_qt_headers})
    else()
      target_precompile_headers(${target} PRIVATE ${file_renamer_std_headers})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    file_renamer_precompile_headers(${subdirectory})
  endforeach()
endfunction()
