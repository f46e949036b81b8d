#!/bin/sh
# Fails when a source file includes from a room above its own or beside it,
# or lies outside every room; the floors are written once, in
# include_layers.txt beside this script.
#   usage: include_layers.sh [source tree]
set -eu
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
table=$(cd "$(dirname "$0")" && pwd)/include_layers.txt
cd "$root"
find base data_model framework game editor resources tools tests \
     \( -name '*.h' -o -name '*.cpp' -o -name '*.c' -o -name '*.rc' \) -print 2>/dev/null |
  LC_ALL=C sort | xargs grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk -v table="$table" '
    function room(path,   best, f) {
      best = ""
      for (f in roomOf)
        if (index(path, f "/") == 1 && length(f) > length(best)) best = f
      return best == "" ? "" : roomOf[best]
    }
    function below(a, b,   i, n, s) {  # is room b below room a?
      n = split(sup[a], s, " ")
      for (i = 1; i <= n; i++)
        if (s[i] == b || below(s[i], b)) return 1
      return 0
    }
    BEGIN {
      while ((getline line < table) > 0) {
        if (line ~ /^#/ || line !~ /:/) continue
        split(line, half, ":")
        n = split(half[1], folders, " ")
        for (i = 1; i <= n; i++) roomOf[folders[i]] = folders[1]
        top[folders[1]] = 1
        sup[folders[1]] = half[2]
      }
      for (r in roomOf) tree[substr(r, 1, index(r "/", "/") - 1)] = 1
    }
    {
      file = $0; sub(/:.*/, "", file)
      path = $0; sub(/^[^"]*"/, "", path); sub(/".*/, "", path)
      from = room(file)
      if (from == "") { print file ": on no floor of " table; bad++; next }
      if (index(path, "/") == 0 || !(substr(path, 1, index(path, "/") - 1) in tree)) next
      to = room(path)
      if (to == "") { print file ": includes " path ", which is on no floor"; bad++; next }
      if (to != from && !below(from, to)) { print file ": " from " includes " path " of " to; bad++ }
    }
    END {
      if (bad) { print bad " include(s) against the floors"; exit 1 }
    }'
