#!/bin/sh
# Runs a Windows test program under the 64-bit Wine loader, or with
# QV_WINEARCH=win32 a 32-bit program under the 32-bit one (in a prefix of
# its own).
#   wine_run.sh <wineprefix> <program.exe> [arguments]
# The prefix is made once, on first use, with Japanese fonts standing in for
# the ones the programs ask for and code page 932 as the ANSI code page.
set -eu
prefix=$(mkdir -p "$1" && cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)

export WINEPREFIX="$prefix"
export WINEARCH="${QV_WINEARCH:-win64}"
loader=$("$here/wine_loader.sh" "$WINEARCH")
export WINEDEBUG=-all
# Overrides of the caller come after these (WINEDLLOVERRIDES=d3dx9_43=d: a
# machine without D3DX).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
# DirectSound needs an ALSA device; a null one does on machines without sound.
export ALSA_CONFIG_PATH="$here/alsa_null.conf"

if [ -z "${DISPLAY:-}" ]; then
  echo "wine_run.sh: no DISPLAY; run through ./test.sh or ./run.sh, which start Xvfb" >&2
  exit 1
fi
"$here/wine_prefix.sh" "$prefix"
# Wine's server and the system programs that the first program of a prefix
# starts (services, devices, the desktop) live on while any program uses the
# prefix, and keep that program's error output open: ctest, which reads a
# test's output to its end, would count the test as running, and hold one of
# its slots, until the last program of the shared prefix had ended. The
# error output goes through a file instead, shown as it grows and until the
# program itself has ended.
err=$(mktemp)
exec 3<&0
"$loader" "$@" <&3 3<&- 2>"$err" &
pid=$!
exec 3<&-
trap 'kill $pid 2>/dev/null' INT TERM
tail -n +1 -s 0.2 -f --pid=$pid "$err" >&2
status=0
wait $pid || status=$?
rm -f "$err"
exit $status
