#!/bin/sh
# Checks that a built Vox.dll exports exactly one name, CreateVox, with no
# decoration (no leading underscore, no "@n" of the argument size), as the
# programs look it up.
#   check_vox_exports.sh <objdump> <Vox.dll>
set -eu
names=$("$1" -p "$2" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p')
if [ "$names" != "CreateVox" ]; then
  echo "$2: exports \"$names\", not just CreateVox" >&2
  exit 1
fi
echo "$2: exports CreateVox"
