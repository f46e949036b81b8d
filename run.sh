#!/bin/sh
# Installs what is missing, builds, and starts the editor under Wine in a
# project folder (build/project unless another is given).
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
cmake --build --preset win64 -j "$(nproc)" --target Quorvane Quorvane_Game default_template

mkdir -p "$project"
project=$(cd "$project" && pwd)
cp "$root/build/win64/bin/Quorvane.exe" "$root/build/win64/bin/Quorvane_Game.exe" "$project/"
# The templates of a new project; the project's own "data" is never replaced.
rm -rf "$project/default"
cp -R "$root/build/win64/bin/default" "$project/default"
# Until the programs make "data" from the templates themselves at start-up.
[ -e "$project/data" ] || cp -R "$project/default" "$project/data"

. ./tools/xvfb.sh
echo "Starting $program in $project (DISPLAY=$DISPLAY)"
cd "$project"
"$root/tools/wine_run.sh" "$root/build/win64/wineprefix" "./$program"
