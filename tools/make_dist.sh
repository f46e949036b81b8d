#!/bin/sh
# Makes the folder a Windows user copies, <output>/Quorvane, and its zip,
# <output>/Quorvane.zip: the project laid out as run.sh lays it out (the
# programs, Vox.dll, the templates and the sample game), the programs
# stripped of their symbols, and the text that says how to start.
#   make_dist.sh <bin folder of a build> <output folder> <strip program>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
strip=$3
folder="$out/Quorvane"

rm -rf "$folder" "$out/Quorvane.zip" "$out/Quorvane.zip.part"
"$here/lay_project.sh" "$bin" "$folder"
"$strip" --strip-all "$folder/Quorvane.exe" "$folder/Quorvane_Game.exe" "$folder/Vox.dll"
# The text in the programs' code page with Windows line ends, so that any
# Notepad reads it.
iconv -f UTF-8 -t CP932 "$here/../dist/Readme.txt" | sed 's/$/\r/' >"$folder/Readme.txt"
# No extra attributes: only names, times and contents.
(cd "$out" && zip -q -r -X Quorvane.zip.part Quorvane)
mv "$out/Quorvane.zip.part" "$out/Quorvane.zip"
