# Sourced by the desktop tests: waiting, screenshots and pixel comparisons
# on an Xvfb whose screen is kept as a file. $case is the folder of the
# running case; its "fb" folder holds Xvfb's screen file.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# How long a wait for something the programs do may take before it counts
# as a hang, in seconds: far longer than it takes on a busy machine.
hang=120

# wait_for <seconds> <command...>: the command again every 0.2 s until it
# succeeds; false when the time runs out.
wait_for() {
  limit=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$limit" ] || return 1
    sleep 0.2
  done
}

# shot <name>: the whole screen into <case>/<name>.png, whose path is $shot.
# It is read from the file Xvfb keeps the screen in (in xwd's format):
# reading the root window leaves Wine's message boxes black.
shot() {
  shot="$case/$1.png"
  convert "xwd:$case/fb/Xvfb_screen0" "$shot"
}

# differ <png> <x> <y> <w> <h> <reference> <rx> <ry>: how many pixels of the
# screenshot's rectangle differ from the reference's.
differ() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off "$case/a.ppm"
  convert "$6" -crop "$4x$5+$7+$8" +repage -alpha off "$case/b.ppm"
  compare -metric AE "$case/a.ppm" "$case/b.ppm" null: 2>&1 || true
}

# The game's visible windows, "x y width height" a line, the largest first.
windows() {
  for w in $(xdotool search --onlyvisible --classname quorvane_game 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    echo "$X $Y $WIDTH $HEIGHT"
  done | sort -k3,3nr -k4,4nr
}

window_count() {
  windows | wc -l
}

# find_window <n>: wx, wy, ww, wh of the n-th largest window.
find_window() {
  set -- $(windows | sed -n "$1p") 0 0 0 0
  wx=$1 wy=$2 ww=$3 wh=$4
  [ "$ww" -gt 0 ]
}

# px, py: the top left of the game's 640x480 picture on the screen, in the
# largest window: its frame is as wide left, right and below, the caption
# stands above.
find_picture() {
  find_window 1 && [ "$ww" -ge 640 ] || return 1
  border=$(((ww - 640) / 2))
  px=$((wx + border))
  py=$((wy + wh - 480 - border))
}

# shows <name> <reference> <band...>: a screenshot whose game picture is the
# reference picture pixel for pixel on the row bands ("first:count").
shows() {
  shot "$1"
  find_picture || return 1
  ref=$2
  shift 2
  for band in "$@"; do
    first=${band%:*}
    [ "$(differ "$shot" "$px" $((py + first)) 640 "${band#*:}" "$ref" 0 "$first")" = 0 ] || return 1
  done
}

# visible_class <pattern>: the visible windows whose class matches, a line
# each; false when there is none. A window that goes while xdotool walks the
# windows ends its search with an X error (BadWindow): the search is made
# again then.
visible_class() {
  for _ in 1 2 3 4 5; do
    xdotool search --onlyvisible --classname "$1" 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# named <pattern>: X, Y, WIDTH, HEIGHT of the visible window whose title
# matches.
named() {
  w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$w" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
}

# process_ended <pid>: the process is gone or waits only to be reaped.
process_ended() {
  case "$(ps -o stat= -p "$1" 2>/dev/null)" in
    "" | Z*) return 0 ;;
  esac
  return 1
}

# The screen file holds the pointer too: it goes off the compared rows, but
# stays over the game's window (its caption, or the picture's last row in
# full screen), where the X screen sends the keys.
park_pointer() {
  find_picture || return 0
  if [ "$py" -gt "$wy" ]; then
    xdotool mousemove $((wx + 40)) $((wy + 3))
  else
    xdotool mousemove $((px + 2)) $((py + 479))
  fi
}

# press <key>: held for a few frames, then let go.
press() {
  park_pointer
  xdotool keydown "$1"
  sleep 0.25
  xdotool keyup "$1"
  sleep 0.3
}

# start_screen <WIDTHxHEIGHTxDEPTH>: an Xvfb of its own for the case, kept
# in <case>/fb and ended when the script ends.
start_screen() {
  unset DISPLAY QV_XVFB_DISPLAY
  QV_XVFB_SCREEN=$1
  QV_XVFB_FBDIR="$case/fb"
  mkdir -p "$QV_XVFB_FBDIR"
  . "$root/tools/xvfb.sh"
  [ -n "${DISPLAY:-}" ] || fail "no Xvfb of $1"
}
