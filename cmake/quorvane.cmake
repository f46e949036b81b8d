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

# qv_library(<name> [DEPS ...]): the static library of the current folder.
function(qv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_LIBS" ${ARGN})
  qv_folder_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    qv_target_options(${name})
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
function(qv_windows_program target)
  qv_target_options(${target})
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
endfunction()
