#!/bin/sh
# Makes the folder a Windows user copies, <output>/Quorvane, and its zip,
# <output>/Quorvane-<version>.zip: the project laid out as run.sh lays it out
# (the programs, Vox.dll, the templates and the sample game), the programs
# stripped of their symbols, the text that says how to start, the project's
# licence and the notices of the outside code linked into the programs.
#   make_dist.sh <bin folder of a build> <output folder> <strip program> <version>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
bin=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
strip=$3
version=$4
folder="$out/Quorvane"
zip="Quorvane-$version.zip"

rm -rf "$folder" "$out"/Quorvane*.zip "$out"/Quorvane*.zip.part
"$here/lay_project.sh" "$bin" "$folder"
"$strip" --strip-all "$folder/Quorvane.exe" "$folder/Quorvane_Game.exe" "$folder/Vox.dll"
# The texts in the programs' code page with Windows line ends, so that any
# Notepad reads them.
windows_text() {
  iconv -f UTF-8 -t CP932 "$1" | sed "s/@QV_VERSION@/$version/g; s/\$/\r/" >"$folder/$(basename "$1")"
}
windows_text "$root/dist/Readme.txt"
windows_text "$root/LICENSE.txt"
windows_text "$root/dist/THIRD_PARTY_NOTICES.txt"
# No extra attributes: only names, times and contents.
(cd "$out" && zip -q -r -X "$zip.part" Quorvane)
mv "$out/$zip.part" "$out/$zip"
