#!/bin/bash
# Time from starting the program to its first screen painted (the launcher),
# on a running Xvfb with a warm disk cache: one run to warm the cache, then
# RUNS timed runs (default 5). The first screen should come within 300 ms.
#   bench/start_time.sh
set -u
BUILD=${BUILD:-$(cd "$(dirname "$0")/../build" && pwd)}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
RUNS=${RUNS:-5}
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    "$0/kestrano_drive" first >/dev/null 2>&1 # warms the disk cache
    for run in $(seq "$1"); do
        begin=$(date +%s%N)
        shown=$("$0/kestrano_drive" first 2>/dev/null | awk "/^first-screen/ {print \$2}")
        echo $(( (shown - begin) / 1000000 ))
    done' "$BUILD" "$RUNS" |
    sort -n | awk '{t[NR] = $1; printf "%d ms to the first screen\n", $1}
                   END {printf "median %d ms, slowest %d ms\n", t[int((NR + 1) / 2)], t[NR]}'
