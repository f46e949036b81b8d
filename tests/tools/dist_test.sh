#!/bin/sh
# The zip a Windows user gets, unpacked and started as that user starts it:
# the zip holds exactly the listed entries and stripped programs; from the
# unpacked folder, in a Wine prefix made afresh, the editor comes up with the
# sample's stage and ends by its close box, and the game asks its drawing
# mode, shows the title and ends on Esc. The shipped zip's programs are
# 32-bit, which this machine cannot run: the test takes the same folder made
# from the 64-bit build (test.sh checks the shipped zip's entries and
# programs with the same list).
#   dist_test.sh <Quorvane.zip> <list of entries> <objdump> <output folder> <Wine prefix>
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
zip=$1
list=$2
objdump=$3
mkdir -p "$4"
case=$(cd "$4" && pwd)
prefix=$5
. "$root/tests/tools/desktop_lib.sh"

"$root/tools/check_dist.sh" "$zip" "$list" "$objdump" pei-x86-64 || fail "the zip's entries or programs"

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
echo "== both programs started from the unpacked zip"
