#!/bin/sh
# Runs a Windows test program under the 64-bit Wine loader.
#   wine_run.sh <wineprefix> <program.exe> [arguments]
# The prefix is made once, on first use, with Japanese fonts standing in for
# the ones the programs ask for and code page 932 as the ANSI code page.
set -eu
prefix=$(mkdir -p "$1" && cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)

export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
# DirectSound needs an ALSA device; a null one does on machines without sound.
export ALSA_CONFIG_PATH="$here/alsa_null.conf"

if [ -z "${DISPLAY:-}" ]; then
  echo "wine_run.sh: no DISPLAY; run through ./test.sh or ./run.sh, which start Xvfb" >&2
  exit 1
fi
"$here/wine_prefix.sh" "$prefix"
exec /usr/lib/wine/wine64 "$@"
