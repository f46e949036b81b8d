#!/bin/sh
# Checks the zip of the Windows folder: it is named for the version and holds
# exactly the entries of the list, its Readme.txt names the version, and its
# programs and Vox.dll are of the given format (objdump's "pei-i386" for the
# shipped 32-bit build), carry no symbols and a version resource of that
# version and import at load time only libraries every Windows has (no
# d3dx9_43.dll: the game loads it when Direct3D starts); the programs may use
# every address a 64-bit Windows gives them (large address aware).
#   check_dist.sh <Quorvane-<version>.zip> <list of entries> <objdump> <format> <version>
set -eu
zip=$1
list=$2
objdump=$3
format=$4
version=$5
# The same tool chain's resource compiler reads the version resources back.
windres=$(echo "$objdump" | sed 's/objdump$/windres/')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

if [ "$(basename "$zip")" != "Quorvane-$version.zip" ]; then
  echo "check_dist.sh: $zip is not named Quorvane-$version.zip" >&2
  status=1
fi
unzip -Z1 "$zip" | sort >"$work/entries"
if ! sort "$list" | diff -u - "$work/entries"; then
  echo "check_dist.sh: $zip does not hold the entries of $list (- missing, + not asked for)" >&2
  status=1
fi
if ! unzip -p "$zip" Quorvane/Readme.txt | head -n 1 | grep -q " $version"; then
  echo "check_dist.sh: Readme.txt does not name the version $version in its first line" >&2
  status=1
fi

for program in Quorvane.exe Quorvane_Game.exe Vox.dll; do
  unzip -p "$zip" "Quorvane/$program" >"$work/$program"
  if ! "$objdump" -f "$work/$program" | grep -q "file format $format\$"; then
    echo "check_dist.sh: $program is not $format" >&2
    status=1
  fi
  # Stripped: neither a symbol table nor debugging sections.
  if ! "$objdump" -t "$work/$program" | grep -q "no symbols"; then
    echo "check_dist.sh: $program keeps its symbols" >&2
    status=1
  fi
  if "$objdump" -h "$work/$program" | grep -q "\.debug"; then
    echo "check_dist.sh: $program keeps debugging sections" >&2
    status=1
  fi
  # The file version, numeric and as text, and the file's own name.
  "$windres" -i "$work/$program" -O rc 2>/dev/null | tr -d '\r' >"$work/$program.rc" || :
  numbers="$(echo "$version" | sed 's/\./, /g'), 0"
  if ! grep -q "^ *FILEVERSION $numbers\$" "$work/$program.rc" ||
    ! grep -q "VALUE \"FileVersion\", \"$version\"" "$work/$program.rc" ||
    ! grep -q "VALUE \"OriginalFilename\", \"$program\"" "$work/$program.rc"; then
    echo "check_dist.sh: $program has no version resource of $version" >&2
    status=1
  fi
  case $program in
  *.exe)
    if ! "$objdump" -p "$work/$program" | grep -q "^[[:space:]]*large address aware\$"; then
      echo "check_dist.sh: $program is not large address aware" >&2
      status=1
    fi
    ;;
  esac
done
"$(dirname "$0")/check_imports.sh" "$objdump" "$work/Quorvane.exe" "$work/Quorvane_Game.exe" "$work/Vox.dll" \
  >/dev/null || status=1
[ $status = 0 ] &&
  echo "$zip: the entries of $(basename "$list"), version $version, $format programs without symbols" \
    "that import only what every Windows has"
exit $status
