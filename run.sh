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

mkdir -p "$project"
project=$(cd "$project" && pwd)
# Both programs play their Ogg music through Vox.dll beside them.
cp "$root/build/win64/bin/Quorvane.exe" "$root/build/win64/bin/Quorvane_Game.exe" "$root/build/win64/bin/Vox.dll" \
  "$project/"
# The templates of a new project; the project's own "data" is never replaced.
rm -rf "$project/default"
cp -R "$root/build/win64/bin/default" "$project/default"
# A project without its own "data" starts as the sample game; the sample's
# pictures, sounds, music, tool-bar pictures and System.ini fill in what the
# project lacks, and what it has stays as it is.
sample="$root/build/win64/bin/sample"
[ -e "$project/data" ] || cp -R "$sample/data" "$project/data"
for item in bmp wave bgm e_bmp System.ini; do
  cp -R -n "$sample/$item" "$project/"
done

. ./tools/xvfb.sh
echo "Starting $program in $project (DISPLAY=$DISPLAY)"
cd "$project"
"$root/tools/wine_run.sh" "$root/build/win64/wineprefix" "./$program"
