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
"$root/tools/wine_run.sh" "$root/build/win64/wineprefix" "./$program"
