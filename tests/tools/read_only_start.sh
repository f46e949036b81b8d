#!/bin/sh
# Runs the read-only start test of a test program (ReadOnlyStart.*) on a
# project folder that the programs cannot write: a read-only bind mount of
# a freshly laid out project, in a mount namespace of this script's own, so
# that nothing outside sees it and it goes when the test ends. Mounting
# needs root, as the test machines run. Wine opens files in its server, so
# the test's Wine prefix is this script's alone and its server starts in
# the namespace.
#   read_only_start.sh <test program> <bin folder> <work folder> <Wine prefix>
set -eu
if [ "${QV_READ_ONLY_NAMESPACE:-}" != 1 ]; then
  if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "read_only_start.sh: no mount namespace could be made (it needs root): the test cannot run" >&2
    exit 1
  fi
  exec unshare --mount --propagation private env QV_READ_ONLY_NAMESPACE=1 "$0" "$@"
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$1
bin=$(cd "$2" && pwd)
mkdir -p "$3"
work=$(cd "$3" && pwd)
prefix=$4

rm -rf "$work/project"
mkdir -p "$work/read_only"
"$root/tools/lay_project.sh" "$bin" "$work/project"
mount --bind "$work/project" "$work/read_only"
mount -o remount,bind,ro "$work/read_only"
if touch "$work/read_only/Report_Game.txt" 2>/dev/null; then
  echo "read_only_start.sh: $work/read_only can be written" >&2
  exit 1
fi
# A server of the prefix started outside the namespace would see the folder
# writable.
mkdir -p "$prefix"
WINEPREFIX=$(cd "$prefix" && pwd) /usr/lib/wine/wineserver -k 2>/dev/null || true
QV_READ_ONLY_PROJECT="Z:$(printf '%s' "$work/read_only" | tr / '\\')"
export QV_READ_ONLY_PROJECT
exec "$root/tools/wine_run_screen.sh" 1280x1024x24 "$prefix" "$program" --gtest_filter='ReadOnlyStart.*'
