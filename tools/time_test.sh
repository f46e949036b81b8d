#!/bin/sh
# Times ./test.sh as CI runs it on a small machine: a fresh clone of the
# committed tree, two cores, no compiler cache. Prints each stage's time.
#   tools/time_test.sh [cores, default 0,1]
set -eu
cores=${1:-0,1}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/qv_time.XXXXXX)
trap 'rm -rf "$work"' EXIT
git clone -q "$here" "$work/tree"
cd "$work/tree"
log=/tmp/qv_time_test.log
status=0
CCACHE_DISABLE=1 taskset -c "$cores" ./test.sh >"$log" 2>&1 || status=$?
grep '^== .* took ' "$log"
tail -n 20 "$log" | grep -E 'tests passed|tests failed' || true
echo "exit status $status (cores $cores; full log in $log)"
exit $status
