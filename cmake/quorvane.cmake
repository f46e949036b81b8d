# Shared build rules of every Quorvane target.
#
# A folder's library is made of its *.cpp files. Files ending in _win.cpp use
# the Windows interface and are left out of native (host and fuzz) builds, so
# everything else in a portable folder must build without <windows.h>.
# Files ending in _posix.cpp are the native twins of _win.cpp files and are
# built only natively. Files ending in _main_win.cpp are program entry points.

get_filename_component(QV_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

function(qv_target_options target)
  target_include_directories(${target} PUBLIC ${QV_ROOT})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Sources are UTF-8; the programs speak code page 932.
    target_compile_options(${target} PRIVATE -fexec-charset=CP932)
  endif()
  # -Wformat-security: a ready-made text passed as a printf format is an error.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wformat-security -Werror)
  # Every multiplication and addition rounds on its own (no fused
  # multiply-add), so that the game's arithmetic gives the same bits in
  # every build.
  target_compile_options(${target} PRIVATE -ffp-contract=off)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    # The shipped 32-bit build computes with SSE2 doubles as the tested
    # x86_64 build does, not in the x87 unit's wider registers, so that both
    # give the same trajectories from the same play.
    target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
  endif()
  if(WIN32)
    target_compile_definitions(${target} PUBLIC STRICT _WIN32_WINNT=0x0601 WINVER=0x0601)
  endif()
  if(QV_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(QV_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# qv_folder_sources(<var> <dir>): the folder's sources for this build.
function(qv_folder_sources var dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  # A program's entry point is compiled into the program, not the library.
  list(FILTER srcs EXCLUDE REGEX "_main_win\\.cpp$")
  if(WIN32)
    list(FILTER srcs EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER srcs EXCLUDE REGEX "_win\\.cpp$")
  endif()
  set(${var} ${srcs} PARENT_SCOPE)
endfunction()

# The files of a library compile in batches (unity builds): a batch parses
# the headers its files share once. Portable files and Windows files batch
# apart, so that a portable file meets no macro of <windows.h> in the Windows
# builds that it would not meet natively; a file's own names stay distinct
# from those of the other files of its kind in its library. The Windows
# files also start from precompiled system headers. A batch size of 0 puts
# all files of a kind into one batch, which shows every clash at once.
set(QV_UNITY_BATCH 8 CACHE STRING "Files per batch of the product libraries (0: one batch per kind)")
set(QV_WIN_PCH <windows.h> <commctrl.h> <algorithm> <cstdint> <cstdio> <cstring> <functional> <list> <map>
               <memory> <string> <unordered_map> <vector>)

# qv_batch(<target> [WIN_ALONE]): the target's files in batches of their
# kind; files marked SKIP_UNITY_BUILD_INCLUSION, and with WIN_ALONE the
# Windows files, compile one by one.
function(qv_batch target)
  cmake_parse_arguments(ARG "WIN_ALONE" "" "" ${ARGN})
  get_target_property(srcs ${target} SOURCES)
  set(nWin 0)
  set(nPortable 0)
  set(hasWin OFF)
  foreach(src ${srcs})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    if(src MATCHES "_win\\.cpp$")
      set(kind win)
      set(hasWin ON)
    else()
      set(kind portable)
      set_property(SOURCE ${src} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
    endif()
    get_source_file_property(solo ${src} SKIP_UNITY_BUILD_INCLUSION)
    if(solo OR (ARG_WIN_ALONE AND kind STREQUAL win))
      continue()
    endif()
    if(kind STREQUAL win)
      set(n ${nWin})
      math(EXPR nWin "${nWin} + 1")
    else()
      set(n ${nPortable})
      math(EXPR nPortable "${nPortable} + 1")
    endif()
    if(QV_UNITY_BATCH GREATER 0)
      math(EXPR n "${n} / ${QV_UNITY_BATCH}")
    else()
      set(n 0)
    endif()
    set_property(SOURCE ${src} PROPERTY UNITY_GROUP ${kind}_${n})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(WIN32 AND hasWin)
    # The system headers are precompiled once for every library (each made
    # its own copy, a seventh of a cold Windows build's processor time).
    if(NOT TARGET qv_win_pch)
      add_library(qv_win_pch OBJECT ${QV_ROOT}/cmake/win_pch_win.cpp)
      qv_target_options(qv_win_pch)
      target_precompile_headers(qv_win_pch PRIVATE ${QV_WIN_PCH})
    endif()
    target_precompile_headers(${target} REUSE_FROM qv_win_pch)
    # A batch takes no property of its files: the portable batches, which
    # CMake writes as Unity/unity_<group>_cxx.cxx, are told themselves.
    if(nPortable GREATER 0)
      set(last 0)
      if(QV_UNITY_BATCH GREATER 0)
        math(EXPR last "(${nPortable} - 1) / ${QV_UNITY_BATCH}")
      endif()
      foreach(n RANGE ${last})
        set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/Unity/unity_portable_${n}_cxx.cxx
                     PROPERTY SKIP_PRECOMPILE_HEADERS ON)
      endforeach()
    endif()
  endif()
endfunction()

# qv_library(<name> [WIN_ALONE] [DEPS ...] [SYSTEM_LIBS ...]): the static
# library of the current folder; WIN_ALONE: its Windows files compile one by
# one.
function(qv_library name)
  cmake_parse_arguments(ARG "WIN_ALONE" "" "DEPS;SYSTEM_LIBS" ${ARGN})
  qv_folder_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    qv_target_options(${name})
    if(ARG_WIN_ALONE)
      qv_batch(${name} WIN_ALONE)
    else()
      qv_batch(${name})
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(WIN32)
      target_link_libraries(${name} PUBLIC ${ARG_SYSTEM_LIBS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${QV_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    if(WIN32)
      target_link_libraries(${name} INTERFACE ${ARG_SYSTEM_LIBS})
    endif()
  endif()
endfunction()

# Windows programs carry their own runtime so they start on a bare machine.
# The 32-bit ones take the whole 4 GB of addresses a 64-bit Windows gives a
# program marked for it, not 2 GB: a large stage in the editor needs room.
function(qv_windows_program target)
  qv_target_options(${target})
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    target_link_options(${target} PRIVATE -Wl,--large-address-aware)
  endif()
endfunction()

# qv_version_resource(<target> <description>): the version resource of a
# Windows program or DLL (resources/version.rc.in): the release's version,
# the file's name and what it is, as Explorer shows them.
function(qv_version_resource target description)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(QV_FILE_NAME ${name}.dll)
    set(QV_FILE_TYPE VFT_DLL)
  else()
    set(QV_FILE_NAME ${name}.exe)
    set(QV_FILE_TYPE VFT_APP)
  endif()
  set(QV_FILE_DESCRIPTION ${description})
  configure_file(${QV_ROOT}/resources/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
endfunction()
