#!/bin/sh
# The editor as a newcomer uses it: Quorvane.exe in a project laid out as
# run.sh lays out a fresh one, on an X screen of its own (Xvfb, 1024x768),
# driven with real clicks and keys (XTest, through xdotool) and read back
# from the screen: the sample's stage comes up with its block palette; a
# block picked there goes into three cells, is undone and redone, saved and
# test-played in the game; F5 with a game that cannot be loaded shows the
# editor's box; a last change is left unsaved when the editor is closed.
# What the editor saved is read back through the data model by stage_cells,
# the box's text through the editor soak's probe. Screenshots of every step
# stay in the output folder; a step that fails names itself and leaves its
# screenshot.
#   desktop_edit_test.sh <bin folder> <stage_cells program> <probe program> <output folder>
#                        <Wine prefix>
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "$1" && pwd)
cells=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
probe=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
mkdir -p "$4"
case=$(cd "$4" && pwd)
prefix=$5
started=$(date +%s)
. "$root/tests/tools/desktop_lib.sh"

stage_file='data\lumd\c01-1.lumd_896'
stage_path="$case/project/data/lumd/c01-1.lumd_896"
sheet="$case/project/bmp/Block.bmp"
# The common block palette's brick and the cells it goes into: three in a
# row, then one more that is never saved.
entry=3
row="3 5 4 5 5 5"
extra="6 2"

# step_fail <step> <what>: a screenshot of the failing step and its name.
step_fail() {
  shot "$1-failed"
  fail "$1: $2 (see $shot)"
}

# cells <arguments...>: stage_cells on the project, its lines without CR.
cells() {
  (cd "$case/project" && "$root/tools/wine_run.sh" "$prefix" "$cells" "$@") | tr -d '\r'
}

# probe <command>: the probe's answer about the running editor, its lines
# without CR and in UTF-8.
probe() {
  printf 'attach\n%s\nquit\n' "$1" | "$root/tools/wine_run.sh" "$prefix" "$probe" | tr -d '\r' |
    iconv -f CP932 -t UTF-8
}

# The stage editor window and its map view: the view's top left lies below
# the caption, menu bar and tool bar; the map stands scrolled to its first
# cell, where the sample's player is.
stage_window() {
  named 'lumd_896$' || return 1
  sx=$X sy=$Y sw=$WIDTH sh=$HEIGHT
  vx=$((sx + 4)) vy=$((sy + 70))
}

editor_running() {
  kill -0 "$editor" 2>/dev/null
}

# The pointer rests on the stage editor's status bar, where the X screen
# sends the keys and no map cell is covered.
rest_pointer() {
  xdotool mousemove $((sx + sw / 2)) $((sy + sh - 8))
}

# click_cell <x> <y>: a click into a map cell.
click_cell() {
  xdotool mousemove $((vx + 32 * $1 + 16)) $((vy + 32 * $2 + 16)) click 1
  sleep 0.3
}

# The view marks the cell last under the pointer: it is taken to an empty
# cell away from the checked ones before it rests.
leave_map() {
  xdotool mousemove $((vx + 32 * 14 + 16)) $((vy + 32 + 16))
  sleep 0.2
  rest_pointer
}

# cell_is <png> <x> <y> <reference> <rx> <ry>: the map cell, less its grid
# lines (its first row and column), shows the reference's 32x32 picture.
cell_is() {
  [ "$(differ "$1" $((vx + 32 * $2 + 1)) $((vy + 32 * $3 + 1)) 31 31 "$4" $(($5 + 1)) $(($6 + 1)))" = 0 ]
}

# block_at <png> <x> <y>: the cell shows the picked block's sheet cell.
block_at() {
  cell_is "$1" "$2" "$3" "$sheet" "$bx" "$by"
}

# shows_blocks <name> <cells...>: a screenshot whose map cells show the block.
shows_blocks() {
  shot "$1"
  png=$shot
  shift
  while [ $# -ge 2 ]; do
    block_at "$png" "$1" "$2" || return 1
    shift 2
  done
}

# The game's picture shows the block in the cells (its view stands at the
# stage's first cell, as the editor's does).
game_shows_blocks() {
  shot 5-play
  find_picture || return 1
  set -- $row
  while [ $# -ge 2 ]; do
    [ "$(differ "$shot" $((px + 32 * $1)) $((py + 32 * $2)) 32 32 "$sheet" "$bx" "$by")" = 0 ] || return 1
    shift 2
  done
}

cleanup() {
  [ -z "${editor:-}" ] || kill "$editor" 2>/dev/null || true
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$qv_xvfb_pid" 2>/dev/null || true
}

rm -rf "$case"
mkdir -p "$case"
"$root/tools/lay_project.sh" "$bin" "$case/project"
start_screen 1024x768x24
trap cleanup EXIT
"$root/tools/wine_prefix.sh" "$prefix"
# Step 6 keeps the game from loading; a run that failed there left that in
# the prefix.
overrides='HKCU\Software\Wine\AppDefaults\Quorvane_Game.exe\DllOverrides'
"$root/tools/wine_run.sh" "$prefix" reg delete "$overrides" /f >/dev/null 2>&1 || true

# What the sample holds before the editor starts: the brick's graphic, the
# chosen cells empty, and the first block of column 0 to find on the map.
set -- $(cells palette 'data\CommonPalette.tosva' "$entry") x x
[ "$1" = 0 ] && [ "$2" -gt 0 ] || fail "common block entry $entry is not a block of the block sheet"
bno=$2 bx=$(($2 / 15 * 32)) by=$(($2 % 15 * 32))
[ -z "$(cells stage "$stage_file" $row $extra | awk '$3 != 0 || $4 != 0')" ] ||
  fail "the cells $row $extra of the sample stage are not all empty"
ground=$(cells stage "$stage_file" 0 0 0 1 0 2 0 3 0 4 0 5 0 6 0 7 0 8 0 9 0 10 0 11 0 12 0 13 0 14 |
  awk '$4 > 0 {print; exit}')
[ -n "$ground" ] || fail "column 0 of the sample stage has no block"
set -- $ground
gy=$2 gx=$(($4 / 15 * 32)) gy_sheet=$(($4 % 15 * 32))

# 1: the stage editor shows the sample's stage, its block
# palette beside it, and no box.
t0=$(date +%s)
(cd "$case/project" && exec "$root/tools/wine_run.sh" "$prefix" ./Quorvane.exe) >"$case/wine.log" 2>&1 &
editor=$!
ready() {
  stage_window && named '^\[コモン\]ブロックパレット$' && shot 1-start && cell_is "$shot" 0 "$gy" "$sheet" "$gx" "$gy_sheet"
}
wait_for $hang ready || step_fail 1-start "no stage editor with the sample's stage and its block palette"
echo "== the editor came up in $(($(date +%s) - t0)) s"
for w in $(visible_class '^quorvane\.exe$'); do
  xdotool getwindowname "$w" | grep -q -E 'lumd_896$|パレット$' || step_fail 1-start "a box is open"
done
start_png=$shot
# The palette window stands beside the map, not over its right edge.
named '^\[コモン\]ブロックパレット$'
[ "$X" -ge $((sx + sw)) ] || step_fail 1-start "the block palette window at x $X covers the stage editor (right edge $((sx + sw)))"

# 2: the brick, picked in the common block palette, into three cells.
named '^\[コモン\]ブロックパレット$'
xdotool mousemove $((X + 4 + 32 * entry + 16)) $((Y + 70 + 16)) click 1
sleep 0.5
set -- $row
while [ $# -ge 2 ]; do
  click_cell "$1" "$2"
  shift 2
done
leave_map
wait_for $hang shows_blocks 2-blocks $row || step_fail 2-blocks "the map does not show the block in $row"

# 3: Ctrl+Z takes the last one back, Ctrl+Y puts it again.
undone() {
  shows_blocks 3-undo 3 5 4 5 && cell_is "$shot" 5 5 "$start_png" $((vx + 160)) $((vy + 160))
}
xdotool key ctrl+z
wait_for $hang undone || step_fail 3-undo "Ctrl+Z did not take the last block back"
xdotool key ctrl+y
wait_for $hang shows_blocks 3-redo $row || step_fail 3-redo "Ctrl+Y did not put the block again"

# 4: Ctrl+S writes the three blocks into the stage file.
saved() {
  [ "$(cells stage "$stage_file" $row | awk -v n="$bno" '$3 == 0 && $4 == n' | wc -l)" = 3 ]
}
before=$(cksum <"$stage_path")
xdotool key ctrl+s
changed() { [ "$(cksum <"$stage_path" 2>/dev/null)" != "$before" ]; }
wait_for $hang changed || step_fail 4-save "Ctrl+S did not write the stage file"
wait_for $hang saved || step_fail 4-save "the saved stage file does not hold the three blocks"
shot 4-save
cp "$stage_path" "$case/saved.lumd_896"

# 5: F5 plays the stage in the game; its play shows the blocks; the close
# box ends the game and the editor is there again.
xdotool key F5
wait_for $hang find_window 1 || step_fail 5-play "F5 started no game"
shot 5-question
# The drawing-mode question, answered with Return while the pointer is on it.
xdotool mousemove $((wx + ww / 2)) $((wy + 8))
press Return
wait_for $hang game_shows_blocks || step_fail 5-play "the game's play does not show the blocks"
border=$(((ww - 640) / 2))
xdotool mousemove $((wx + ww - border - 10)) $((wy + border + (wh - 480 - 2 * border) / 2)) click 1
no_game() { [ "$(window_count)" = 0 ]; }
wait_for $hang no_game || step_fail 5-back "the close box did not end the game"
editor_running || step_fail 5-back "the editor ended with the game"
wait_for $hang stage_window || step_fail 5-back "the stage editor window is gone"
rest_pointer
shot 5-back

# 6: F5 with a game that cannot be loaded (Wine told to load no d3d9.dll for
# it, as a Windows may lack a library): the editor's box gives the game's
# exit code; its OK closes it and the editor goes on.
"$root/tools/wine_run.sh" "$prefix" reg add "$overrides" /v d3d9 /t REG_SZ /d '' /f >/dev/null
xdotool key F5
wait_for $hang named '^エラー$' || step_fail 6-no-game "F5 with a game that cannot start showed no box"
shot 6-no-game
box=$(probe wins | awk -F '\t' '$1 ~ /^w [0-9]+ 1 / && $2 == "エラー" { split($1, f, " "); print f[2]; exit }')
[ -n "$box" ] || step_fail 6-no-game "the box is not the editor's"
probe "kids $box" | grep -q 'ゲームを起動できませんでした。 終了コード: 0xC0000135（必要な DLL が見つかりません）' ||
  step_fail 6-no-game "the box does not give the game's exit code: $(probe "kids $box" | tr '\n' ' ')"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool key Return
box_gone() { ! named '^エラー$'; }
wait_for $hang box_gone || step_fail 6-no-game "Return did not close the box"
"$root/tools/wine_run.sh" "$prefix" reg delete "$overrides" /f >/dev/null
editor_running || step_fail 6-no-game "the editor ended"
wait_for $hang stage_window || step_fail 6-no-game "the stage editor window is gone"
rest_pointer

# 7: a block left unsaved; the close box asks to save, "いいえ" ends the
# editor, and the stage file is the one saved in step 4.
click_cell $extra
leave_map
wait_for $hang shows_blocks 7-change $extra || step_fail 7-change "the map does not show the last block"
xdotool mousemove $((sx + sw - 15)) $((sy + 12)) click 1
wait_for $hang named '^保存確認$' || step_fail 7-close "the close box asked nothing"
shot 7-question
# "いいえ" is the middle of the three buttons along the box's foot.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 25)) click 1
ended() { ! editor_running; }
wait_for $hang ended || step_fail 7-close "\"いいえ\" did not end the editor"
shot 7-ended
cmp -s "$stage_path" "$case/saved.lumd_896" || fail "7-close: the stage file is not the one saved in step 4"
echo "== the newcomer's path took $(($(date +%s) - started)) s"
