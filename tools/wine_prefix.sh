#!/bin/sh
# Makes the Wine prefix the programs and tests run in, once; later calls only
# wait for a prefix another process is still making. QV_WINEARCH=win32 makes
# a 32-bit prefix for the 32-bit Wine (Debian's wine32), which runs the
# shipped i686 programs; the default is a 64-bit one for wine64.
#   wine_prefix.sh <wineprefix>
set -eu
prefix=$(mkdir -p "$1" && cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
arch=${QV_WINEARCH:-win64}
loader=$("$here/wine_loader.sh" "$arch")
# The marker holds the checksum of the settings applied and of this script,
# so changed settings are applied again to an existing prefix.
stamp=$( (cat "$here/wine_prefix.reg" "$here/wine_prefix.sh" && echo "$arch") | cksum)
[ "$(cat "$prefix/.qv_ready" 2>/dev/null)" = "$stamp" ] && exit 0

mkdir -p "$prefix"
exec 9>"$prefix.lock"
flock 9
[ "$(cat "$prefix/.qv_ready" 2>/dev/null)" = "$stamp" ] && exit 0

export WINEPREFIX="$prefix" WINEARCH="$arch" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
[ -f "$prefix/system.reg" ] || "$loader" wineboot -i >/dev/null 2>&1
# regedit reads UTF-16 files whatever the code page.
iconv -f UTF-8 -t UTF-16 "$here/wine_prefix.reg" >"$prefix/qv_settings.reg"
"$loader" regedit /S "$prefix/qv_settings.reg" >/dev/null 2>&1
/usr/lib/wine/wineserver -w
# Wine draws the caption buttons with its own symbol font, Marlett (Debian's
# fonts-wine), which it looks for only in the prefix: without it they show
# as letters.
cp /usr/share/wine/fonts/marlett.ttf "$prefix/drive_c/windows/Fonts/"
echo "$stamp" >"$prefix/.qv_ready"
