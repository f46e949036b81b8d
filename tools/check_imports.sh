#!/bin/sh
# The programs and Vox.dll start on a bare Windows: every library they import
# at load time is one that every Windows carries. D3DX, which comes only with
# the DirectX end-user runtime, is loaded by the game when Direct3D starts.
#   check_imports.sh <objdump> <program or library>...
set -eu
objdump=$1
shift
# Lower case, one a line.
allowed="advapi32.dll
comctl32.dll
comdlg32.dll
d3d9.dll
ddraw.dll
dsound.dll
gdi32.dll
imm32.dll
kernel32.dll
msvcrt.dll
ole32.dll
oleaut32.dll
shell32.dll
shlwapi.dll
user32.dll
winmm.dll"
status=0
for file in "$@"; do
  imports=$("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
  if [ -z "$imports" ]; then
    echo "check_imports.sh: $file imports nothing; the check would prove nothing" >&2
    status=1
  fi
  for dll in $imports; do
    if ! printf '%s\n' "$allowed" | grep -qxF "$dll"; then
      echo "check_imports.sh: $file imports $dll, which a bare Windows does not have" >&2
      status=1
    fi
  done
done
[ $status = 0 ] && echo "only libraries of every Windows imported by: $*"
exit $status
