#!/bin/bash
# Time from starting the program to its first screen painted (the launcher),
# on a running Xvfb with a warm disk cache: one run to warm the cache, then
# RUNS timed runs (default 5). The first screen should come within 300 ms.
# The game's error output is kept in a file, named when there is any; a run
# that dies before its first screen fails the script.
#   bench/start_time.sh
set -u
BUILD=${BUILD:-$(cd "$(dirname "$0")/../build" && pwd)}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
RUNS=${RUNS:-5}
ERR=$(mktemp)
TIMES=$(mktemp)
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    "$0/kestrano_drive" first >/dev/null 2>>"$2" # warms the disk cache
    for run in $(seq "$1"); do
        begin=$(date +%s%N)
        shown=$("$0/kestrano_drive" first 2>>"$2" | awk "/^first-screen/ {print \$2}")
        if [ -z "$shown" ]; then
            echo "run $run died before its first screen" >&2
            exit 1
        fi
        echo $(( (shown - begin) / 1000000 ))
    done' "$BUILD" "$RUNS" "$ERR" >"$TIMES"
status=$?
sort -n "$TIMES" | awk '{t[NR] = $1; printf "%d ms to the first screen\n", $1}
                        END {if (NR) printf "median %d ms, slowest %d ms\n", t[int((NR + 1) / 2)], t[NR]}'
rm -f "$TIMES"
if [ -s "$ERR" ]; then
    echo "(the game's error output, $(wc -l <"$ERR") lines, is kept in $ERR)" >&2
    [ "$status" -ne 0 ] && tail -n 40 "$ERR" >&2
else
    rm -f "$ERR"
fi
exit "$status"
