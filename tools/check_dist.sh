#!/bin/sh
# Checks the zip of the Windows folder: it holds exactly the entries of the
# list, and its programs and Vox.dll are of the given format (objdump's
# "pei-i386" for the shipped 32-bit build) and carry no symbols.
#   check_dist.sh <Quorvane.zip> <list of entries> <objdump> <format>
set -eu
zip=$1
list=$2
objdump=$3
format=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

unzip -Z1 "$zip" | sort >"$work/entries"
if ! sort "$list" | diff -u - "$work/entries"; then
  echo "check_dist.sh: $zip does not hold the entries of $list (- missing, + not asked for)" >&2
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
done
[ $status = 0 ] && echo "$zip: the entries of $(basename "$list"), $format programs without symbols"
exit $status
