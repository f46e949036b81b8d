#!/bin/sh
# Makes the Wine prefix the programs and tests run in, once; later calls only
# wait for a prefix another process is still making.
#   wine_prefix.sh <wineprefix>
set -eu
prefix=$(mkdir -p "$1" && cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$prefix/.qv_ready" ] && exit 0

mkdir -p "$prefix"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.qv_ready" ] && exit 0

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
# regedit reads UTF-16 files whatever the code page.
iconv -f UTF-8 -t UTF-16 "$here/wine_fonts.reg" >"$prefix/qv_fonts.reg"
/usr/lib/wine/wine64 regedit /S "$prefix/qv_fonts.reg" >/dev/null 2>&1
/usr/lib/wine/wineserver -w
touch "$prefix/.qv_ready"
