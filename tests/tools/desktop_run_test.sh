#!/bin/sh
# The game as a newcomer starts it: Quorvane_Game.exe in a project laid out
# as run.sh lays out a fresh one, on real X screens (Xvfb), answered and
# played with real key presses and clicks (XTest, through xdotool) and read
# back from the screen (xwd). The frames it must show come from the
# project's pictures and from a headless run of the same program on the same
# project. Screenshots of each step stay in the output folder.
#   desktop_run_test.sh <bin folder> <output folder> <Wine prefix stem> [cases]
# Each screen has a Wine prefix of its own, <stem>_<screen> (Wine keeps the
# display's modes there).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
stem=$3
started=$(date +%s)
. "$root/tests/tools/desktop_lib.sh"

# press_until <key> <shows arguments...>: presses the key until the screen
# shows what is asked; a loaded machine may draw a frame only every few
# hundred milliseconds, and a press between two of them goes unseen.
press_until() {
  key=$1
  shift
  for _ in 1 2 3 4 5; do
    press "$key"
    wait_for 3 shows "$@" && return 0
  done
  return 1
}

# new_case <name> <screen>: a freshly laid out project and an X screen of
# its own, whose Xvfb ends with the case.
new_case() {
  case="$out/$1"
  rm -rf "$case"
  mkdir -p "$case"
  "$root/tools/lay_project.sh" "$bin" "$case/project"
  start_screen "$2"
  prefix="${stem}_$2"
  trap 'end_case; kill $qv_xvfb_pid 2>/dev/null' EXIT
}

end_case() {
  [ -z "${game:-}" ] || kill "$game" 2>/dev/null || true
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
}

start_game() {
  (cd "$case/project" && exec "$root/tools/wine_run.sh" "$prefix" ./Quorvane_Game.exe) \
    >"$case/wine.log" 2>&1 &
  game=$!
}

game_ended() {
  process_ended "$game"
}

# The drawing-mode question, answered with Return.
answer_question() {
  wait_for $hang find_window 1 || fail "no drawing-mode question"
  shot 1-question
  press Return
}

# The title picture stands on the screen above the menu, and no box is open.
expect_title() {
  wait_for $hang shows "$1" "$case/project/bmp/Title.bmp" 0:230 || fail "$1: no title"
  [ "$(window_count)" = 1 ] || fail "$1: a box is open"
}

report_has() {
  iconv -f CP932 -t UTF-8 "$case/project/Report_Game.txt" | grep -q -F "$1"
}

# The sample as laid out: in a window on a 1024x768 desktop, the title; new
# game, slot 1, the world map; onto the first world, "ステージに挑む", its
# banners and its first play; the pause menu and its way back to the title;
# the close box ends the program.
case_window() {
  new_case window 1024x768x24
  # The frames to show, from a headless run that takes the same way.
  cp -R "$case/project" "$case/reference"
  cat >"$case/run.txt" <<EOF
project Z:$case/reference
input 0 0 12
input 0 1 1
input 0 0 1
input 0 1 1
input 0 0 44
input 2 0 1
input 0 0 10
input 4 0 1
input 0 0 1
input 0 1 1
key 0x20 270 1
input 0 0 208
input 8 0 1
input 0 0 20
dump 13 59 66 72 209 255 280 290
stop frame 300
EOF
  "$root/tools/game_run.sh" "$prefix" "$bin/Quorvane_Game.exe" "$case/run.txt" "$case/frames" >/dev/null
  frame() { echo "$case/frames/frame_$1.bmp"; }

  start_game
  answer_question
  expect_title 2-title
  # Rows from 460 on hold the frame rate in their right corner.
  press_until z 3-slots "$(frame 13)" 0:460 || fail "no save slots"
  press_until z 4-map "$(frame 59)" 0:460 || fail "no world map"
  press_until Right 5-question "$(frame 66)" 0:460 || fail "no question on the first world"
  # Two entries: Up and Down both lead to the other one.
  press_until Up 6-choice "$(frame 72)" 0:460 || press_until Down 6-choice "$(frame 72)" 0:460 ||
    fail "neither Up nor Down chose the stage"
  press z
  wait_for $hang shows 7-banner "$(frame 209)" 0:460 || fail "no start banner"
  # The banner goes; the stage's upper part stands as it did in the first
  # play frame while the characters below start to move.
  wait_for $hang shows 8-play "$(frame 255)" 200:120 || fail "no play after the banner"
  press_until space 9-pause "$(frame 280)" 0:460 || fail "no pause menu"
  press_until Down 10-quit "$(frame 290)" 0:460 || fail "Down did not choose to quit"
  # Decide until the menu goes: once more would start a new game.
  for _ in 1 2 3 4 5; do
    press z
    sleep 2
    shows 11-deciding "$(frame 290)" 0:460 || break
  done
  expect_title 12-title
  # The close box, at the caption's right end.
  find_window 1
  border=$(((ww - 640) / 2))
  xdotool mousemove $((wx + ww - border - 10)) $((wy + border + (wh - 480 - 2 * border) / 2)) click 1
  wait_for $hang game_ended || fail "the close box did not end the game"
}

# Full screen on the 640x480 screen, the only size whose mode Xvfb has: the
# title covers the screen; Esc on the title ends the game.
case_full_screen() {
  new_case full_screen 640x480x24
  sed -i 's/^WindowMode=1/WindowMode=0/' "$case/project/System.ini"
  start_game
  answer_question
  expect_title 2-title
  [ "$px,$py" = "0,0" ] || fail "the full-screen picture stands at $px,$py"
  press Escape
  wait_for $hang game_ended || fail "Esc on the title did not end the game"
}

# Full screen asked on a 1024x768 desktop, which refuses the mode: the game
# opens in a window and says so in its report.
case_refused() {
  new_case refused 1024x768x24
  sed -i 's/^WindowMode=1/WindowMode=0/' "$case/project/System.ini"
  start_game
  answer_question
  expect_title 2-title
  [ "$ww" -lt 1024 ] || fail "the refused full screen covers the desktop"
  report_has "全画面にできないため、ウインドウで起動します" || fail "no report line of the window"
  press Escape
  wait_for $hang game_ended || fail "Esc on the title did not end the game"
}

# A box of the game (no Vox.dll beside it) is painted: its text, right of
# its icon and above its button, differs from its background; Return
# closes it and the title follows.
case_box() {
  new_case box 1024x768x24
  rm "$case/project/Vox.dll"
  start_game
  answer_question
  wait_for $hang find_window 2 || fail "no box"
  inked() {
    shot 2-box
    find_window 2
    convert "$shot" -crop "$((ww - 60))x$((wh - 70))+$((wx + 50))+$((wy + 28))" +repage "$case/text.png"
    n=$(convert "$case/text.png" -format %c histogram:info:- | sort -rn | tail -n +2 | awk '{n += $1} END {print n + 0}')
    [ "$n" -gt 20 ]
  }
  wait_for $hang inked || fail "the box's text is not painted"
  press Return
  expect_title 3-title
}

# The cases named, or all.
for c in ${4:-case_window case_full_screen case_refused case_box}; do
  echo "== $c"
  ("$c") || fail "$c"
done
echo "== desktop runs took $(($(date +%s) - started)) s"
