#!/bin/sh
# Installs what is missing, builds, and starts the editor under Wine in a
# project folder (build/project unless another is given), which starts as a
# copy of the sample project.
#   ./run.sh [folder]        the editor
#   ./run.sh game [folder]   the game
set -eu
cd "$(dirname "$0")"
root=$(pwd)
./tools/setup.sh

program=Quorvane.exe
if [ "${1:-}" = game ]; then
  program=Quorvane_Game.exe
  shift
fi
project=${1:-build/project}

cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$(nproc)" --target Quorvane Quorvane_Game Vox default_template sample_project

./tools/lay_project.sh build/win64/bin "$project"
project=$(cd "$project" && pwd)

. ./tools/xvfb.sh
echo "Starting $program in $project (DISPLAY=$DISPLAY)"
cd "$project"
# The lines Wine and ALSA print on a machine without a sound device or with
# drives it may not read are left out (tools/quiet_noise.sh); every other
# line of the programs' error output, and the program's exit status, pass
# unchanged.
status=$(mktemp)
{ {
  rc=0
  "$root/tools/wine_run.sh" "$root/build/win64/wineprefix" "./$program" 2>&1 1>&3 3>&- || rc=$?
  echo "$rc" >"$status"
} | "$root/tools/quiet_noise.sh" >&2; } 3>&1
rc=$(cat "$status")
rm -f "$status"
exit "$rc"
