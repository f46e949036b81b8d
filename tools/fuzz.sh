#!/bin/sh
# Runs every fuzz target (or the ones named) for a while each, starting from
# its seed corpus; new inputs go to build/fuzz/corpus/<target>. Inputs reach
# 1 MB, and a reader that takes more than 2 GB for one counts as a failure.
#   tools/fuzz.sh [seconds per target, default 300] [target ...]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-300}
[ $# -gt 0 ] && shift
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
targets=${*:-$(cd build/fuzz/bin && ls | grep '_fuzz$' || true)}
for t in $targets; do
  work=build/fuzz/corpus/$t
  mkdir -p "$work"
  echo "== $t for $seconds s"
  "build/fuzz/bin/$t" -max_total_time="$seconds" -max_len=1048576 -rss_limit_mb=2048 -print_final_stats=1 \
    "$work" "tests/fuzz/corpus/$t"
done
