#!/bin/sh
# Runs the game program of a test build (build/win64) headless under Wine
# from a run script (game/headless/run_script.h), then prints how the run
# ended and its digest lines; the exit code is the program's.
#   game_run.sh <wineprefix> <Quorvane_Game.exe> <script> [results folder]
# The results folder (default: a folder "results" beside the script) gets
# digest.txt, boxes.txt, end.txt and the dumped frames; the script's own
# "results" line, if any, comes after and wins. Paths in the script are
# Windows paths (Z:/... for the Linux file system); "project" defaults to
# the current folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
script=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
results=${4:-$(dirname "$script")/results}
mkdir -p "$results"
results=$(cd "$results" && pwd)
{
  echo "results Z:$results"
  cat "$script"
} >"$results/run.txt"
status=0
"$here/wine_run.sh" "$1" "$2" --run-script "@Z:$results/run.txt" || status=$?
cat "$results/end.txt" 2>/dev/null || true
cat "$results/digest.txt" 2>/dev/null || true
exit $status
