#!/bin/sh
# Runs a Windows test program under Wine on an X screen of its own, for the
# tests that need a particular screen: a 16-bit desktop, or a screen of
# exactly 640x480, the only size at which Wine under Xvfb can switch to the
# game's full-screen mode.
#   wine_run_screen.sh <WIDTHxHEIGHTxDEPTH> <wineprefix> <program.exe> [arguments]
# The prefix must be used with this screen only: Wine keeps the display's
# modes in it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
screen=$1
shift
# A display number chosen for the caller's own screen is not this one's.
unset DISPLAY QV_XVFB_DISPLAY
QV_XVFB_SCREEN=$screen
. "$here/xvfb.sh"
if [ -z "${DISPLAY:-}" ]; then
  echo "wine_run_screen.sh: no Xvfb of $screen could start" >&2
  exit 1
fi
# Tests may read pixels of this screen: no other program's window covers them.
export QV_OWN_SCREEN=1
status=0
"$here/wine_run.sh" "$@" || status=$?
# The prefix's programs end before their screen goes.
WINEPREFIX=$(cd "$1" && pwd) /usr/lib/wine/wineserver -w || true
exit $status
