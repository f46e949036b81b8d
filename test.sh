#!/bin/sh
# Installs what is missing, builds every configuration and runs every test:
# native tests under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets over their seed corpora, and the Windows tests under Wine.
set -eu
cd "$(dirname "$0")"
./tools/setup.sh

jobs=$(nproc)
for preset in host fuzz win64 win32; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

echo "== shipped 32-bit programs"
file build/win32/bin/*.exe

echo "== the template of a new project, the same in every configuration"
status=0
for preset in win64 win32; do
  diff -r build/host/bin/default "build/$preset/bin/default" || status=1
done

. ./tools/xvfb.sh
for preset in host fuzz win64; do
  echo "== test $preset"
  ctest --preset "$preset" -j "$jobs" || status=1
done

exit $status
