#!/bin/sh
# The editor soak (editor_soak.py): the project laid out as run.sh lays it
# out, on an X screen of its own (1280x1024, kept as a file for
# screenshots) and a Wine prefix of its own (beside the work folder); the
# driver's options follow.
#   editor_soak.sh [--build DIR] [--work DIR] [--display N] [--seed S] [--minutes M | --actions N]
#                  [--check-every N] [--hang-seconds S] [--mem-limit-mb MB] [--verbose]
# DIR defaults to build/win64, whose Quorvane, Quorvane_Game, Vox,
# default_template, sample_project, editor_soak_probe and stage_cells
# targets must be built; the work folder
# (DIR/editor_soak unless given) starts afresh. --display takes X display
# N for the soak's screen (a free one is picked unless given).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/win64
work=""
QV_XVFB_DISPLAY=""
asked_display=""
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --work) work=$2; shift 2 ;;
    --display) QV_XVFB_DISPLAY=$2; asked_display=$2; shift 2 ;;
    *) break ;;
  esac
done
[ -n "$work" ] || work=$build/editor_soak
rm -rf "$work"
mkdir -p "$work/fb"
work=$(cd "$work" && pwd)
"$root/tools/lay_project.sh" "$build/bin" "$work/project"

unset DISPLAY
QV_XVFB_SCREEN=1280x1024x24
QV_XVFB_FBDIR=$work/fb
. "$root/tools/xvfb.sh"
[ -n "${DISPLAY:-}" ] || { echo "editor_soak.sh: no Xvfb could start" >&2; exit 1; }
# A prefix of each work folder's own: two soaks meet in none (the editor
# asks before it runs twice in one).
prefix=$work.wineprefix
"$root/tools/wine_prefix.sh" "$prefix"

python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
status=0
"$python" -B "$root/tools/editor_soak/editor_soak.py" --work "$work" --prefix "$prefix" \
  --probe "$build/bin/editor_soak_probe.exe" --cells "$build/tests/stage_cells.exe" --build "$build" \
  ${asked_display:+--display "$asked_display"} "$@" || status=$?
exit $status
