#!/bin/sh
# Installs what is missing, builds every configuration and runs every test:
# native tests and the fuzz targets' seed corpora under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the Windows tests under Wine. The shipped
# i686 programs are built and checked too. (tools/fuzz.sh builds the libFuzzer
# configuration and fuzzes for as long as it is asked to.)
set -eu
cd "$(dirname "$0")"

qv_start=$(date +%s)
qv_mark=$qv_start
# stage <name>: prints how long the previous stage took, then the next name.
stage() {
  now=$(date +%s)
  [ -n "${qv_stage:-}" ] && echo "== $qv_stage took $((now - qv_mark)) s"
  qv_mark=$now
  qv_stage=$1
  echo "== $1"
}

stage "install"
./tools/setup.sh

jobs=$(nproc)
for preset in host win64 win32; do
  stage "build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

stage "check the shipped 32-bit programs, the template and the sample project"
file build/win32/bin/*.exe build/win32/bin/*.dll
status=0
# The programs look the Ogg player's export up by its plain name.
./tools/check_vox_exports.sh i686-w64-mingw32-objdump build/win32/bin/Vox.dll || status=1
# The headless switch of the test builds is not in the shipped game.
./tools/check_no_test_switch.sh build/win32/bin/Quorvane_Game.exe build/win64/bin/Quorvane_Game.exe || status=1
# The zip a Windows user gets: exactly its entries, the release's version (as
# CMake read it from CMakeLists.txt), stripped 32-bit programs that import
# only the libraries of every Windows.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win32/CMakeCache.txt)
./tools/check_dist.sh "build/win32/dist/Quorvane-$version.zip" tests/tools/dist_contents.txt i686-w64-mingw32-objdump \
  pei-i386 "$version" || status=1
for preset in win64 win32; do
  diff -r build/host/bin/default "build/$preset/bin/default" || status=1
  diff -r build/host/bin/sample "build/$preset/bin/sample" || status=1
done

. ./tools/xvfb.sh
# The list of program runs the Windows tests had to make again, as this run
# makes it (tests/support/run_events_win.h).
events=build/win64/tests/run_events
rm -rf "$events"
# Each test program's time, from ctest's result lines: "<seconds> <preset> <name>".
times=build/test_times.txt
: >"$times"
for preset in host win64; do
  stage "test $preset"
  rm -f "build/test_$preset.failed"
  { ctest --preset "$preset" -j "$jobs" || touch "build/test_$preset.failed"; } | tee "build/test_$preset.log"
  if [ -e "build/test_$preset.failed" ]; then status=1; fi
  awk -v preset="$preset" '/ Test +#[0-9]+: / && / sec$/ {
      name = $0; sub(/.* Test +#[0-9]+: /, "", name); sub(/ .*/, "", name); print $(NF - 1), preset, name }' \
    "build/test_$preset.log" >>"$times"
done
stage "done"
echo "== the ten slowest test programs"
sort -rn "$times" | head -n 10 | awk '{ printf "%8.1f s  %-6s %s\n", $1, $2, $3 }'
# A failing program's output can be long; its failures, gathered here, stay
# at the end where a shortened log still shows them.
for preset in host win64; do
  [ -e "build/test_$preset.failed" ] || continue
  echo "== failures in $preset"
  grep -E -A4 ': Failure$|Unhandled (exception|page fault)|\*\*\*(Timeout|Exception)|^\[  FAILED  \] [A-Za-z0-9_/.]+ \(' "build/test_$preset.log" | cut -c1-200 | head -n 80
done
# A game run that stood still or a start that was lost passes when its next
# run does: each is listed, with where the stood-still game's stacks are.
echo "== game runs that stood still or were started again"
if [ -s "$events/events.txt" ]; then cat "$events/events.txt"; else echo "none"; fi
# A test this machine cannot run says why.
cat build/win64/tests/*/skipped.txt 2>/dev/null || :
echo "== whole run took $(( $(date +%s) - qv_start )) s"

exit $status
