#!/bin/sh
# Prints the Wine loader of an architecture: win64 Debian's wine64, win32 its
# wine32 (the i386 architecture's package), which runs the shipped 32-bit
# programs. Fails, saying why, when that Wine cannot run here.
#   wine_loader.sh <win64|win32>
set -eu
case $1 in
win64) loader=/usr/lib/wine/wine64 ;;
win32) loader=/usr/lib/wine/wine ;;
*)
  echo "wine_loader.sh: no Wine for $1 (win64 or win32)" >&2
  exit 2
  ;;
esac
if [ ! -x "$loader" ]; then
  echo "wine_loader.sh: $loader is missing: tools/setup.sh installs it where the kernel runs $1 programs" >&2
  exit 1
fi
echo "$loader"
