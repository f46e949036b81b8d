#!/bin/sh
# The zip a Windows user gets, unpacked and started as that user starts it:
# the zip holds exactly the listed entries and stripped programs; from the
# unpacked folder, in a Wine prefix made afresh, the editor comes up with the
# sample's stage and ends by its close box, and the game asks its drawing
# mode, shows the title and ends on Esc. The shipped zip, the win32 build's,
# runs under the 32-bit Wine; the win64 build's zip, the same folder, under
# the 64-bit one. A machine whose kernel runs no 32-bit programs cannot run
# the shipped one: the test then says so and is skipped (exit code 77).
#   dist_test.sh <win64|win32> <Quorvane-<version>.zip> <list of entries> <objdump> <version>
#                <output folder> <Wine prefix>
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
arch=$1
zip=$2
list=$3
objdump=$4
version=$5
mkdir -p "$6"
case=$(cd "$6" && pwd)
prefix=$7
. "$root/tests/tools/desktop_lib.sh"

# skip <why>: said on the error output and in <output folder>/skipped.txt,
# which ./test.sh prints at its end.
skip() {
  echo "SKIPPED: dist_test.sh $arch: $*" | tee "$case/skipped.txt" >&2
  exit 77
}
rm -f "$case/skipped.txt"
format=pei-x86-64
[ "$arch" = win32 ] && format=pei-i386
[ -f "$zip" ] || fail "no $zip: build the $arch preset first (./test.sh builds every preset)"
"$root/tools/check_dist.sh" "$zip" "$list" "$objdump" "$format" "$version" || fail "the zip's entries or programs"
if [ "$arch" = win32 ]; then
  "$root/tools/runs_32bit.sh" ||
    skip "the zip's entries and programs are checked, but this machine's kernel runs no 32-bit programs" \
      "(its 32-bit emulation is off), so no 32-bit Wine can start them here"
  export QV_WINEARCH=win32
fi
"$root/tools/wine_loader.sh" "$arch" >/dev/null || fail "no Wine for $arch"

rm -rf "$case/unpacked" "$case/fb" "$case"/*.png "$prefix"
mkdir -p "$case/unpacked"
(cd "$case/unpacked" && unzip -q "$zip")
folder="$case/unpacked/Quorvane"

cleanup() {
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$qv_xvfb_pid" 2>/dev/null || true
}
start_screen 1280x1024x24
trap cleanup EXIT

# start <program>: started in the folder, as a double click starts it; its
# process id in $pid.
start() {
  (cd "$folder" && exec "$root/tools/wine_run.sh" "$prefix" "./$1") >>"$case/wine.log" 2>&1 &
  pid=$!
}
ended() {
  process_ended "$pid"
}

# The editor: its common block palette and its stage editor window with the
# sample's first stage. The first start also makes the prefix.
start Quorvane.exe
wait_for 600 named '^\[コモン\]ブロックパレット$' || { shot editor-failed; fail "no block palette window"; }
wait_for 60 named '^クォルヴェイン  .*c01-1\.lumd_896$' || { shot editor-failed; fail "no stage editor window"; }
visible_class '^quorvane\.exe$' >/dev/null || fail "the stage editor window is not the editor's"
shot 1-editor
# Its close box, at the caption's right end, ends the editor: nothing changed.
xdotool mousemove $((X + WIDTH - 15)) $((Y + 12)) click 1
wait_for 60 ended || { shot editor-close-failed; fail "the close box did not end the editor"; }

# The game: the drawing-mode question, Return, the title picture.
start Quorvane_Game.exe
wait_for 120 find_window 1 || { shot game-failed; fail "no drawing-mode question"; }
shot 2-question
xdotool mousemove $((wx + ww / 2)) $((wy + 8))
press Return
# The pointer goes off the picture before each look: the screen file holds it.
title() {
  park_pointer
  shows 3-title "$folder/bmp/Title.bmp" 0:230
}
wait_for 120 title || fail "no title"
press Escape
wait_for 60 ended || { shot game-close-failed; fail "Esc on the title did not end the game"; }
echo "== both $arch programs started from the unpacked zip"
