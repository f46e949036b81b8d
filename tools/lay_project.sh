#!/bin/sh
# Lays a project folder out as a Windows user is told to: the two programs
# and every library they load from their folder beside them, the templates
# of a new project, and the sample game wherever the project lacks it.
#   lay_project.sh <bin folder of a build> <project folder>
set -eu
bin=$(cd "$1" && pwd)
mkdir -p "$2"
project=$(cd "$2" && pwd)
cp "$bin/Quorvane.exe" "$bin/Quorvane_Game.exe" "$bin/Vox.dll" "$project/"
# The templates of a new project; the project's own "data" is never replaced.
rm -rf "$project/default"
cp -R "$bin/default" "$project/default"
# A project without its own "data" starts as the sample game; the sample's
# pictures, sounds, music, tool-bar pictures, editor settings and System.ini
# fill in what the project lacks, and what it has stays as it is.
sample="$bin/sample"
[ -e "$project/data" ] || cp -R "$sample/data" "$project/data"
for item in bmp wave bgm e_bmp e_data System.ini; do
  cp -R -n "$sample/$item" "$project/"
done
