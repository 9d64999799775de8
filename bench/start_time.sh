#!/bin/bash
# Time from starting the program to its first screen painted (the launcher),
# on a running Xvfb with a warm disk cache, beside a bare Qt Widgets window
# linked with the same libraries (build/bare_window) timed the same way in
# the same run: one run of each to warm the cache, then RUNS timed runs of
# each (default 9), the two taking turns so that a busy machine slows both
# alike. Prints each run, the medians and the game's median over the bare
# window's, which should be 1.25 or less; the first screen should come within
# 300 ms. The game's error output is kept in a file, named when there is any;
# a run that dies before its first screen fails the script.
#   bench/start_time.sh
set -u
BUILD=${BUILD:-$(cd "$(dirname "$0")/../build" && pwd)}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Both programs alike without a session bus: the game names none where none
# is, and the bare window would otherwise fork to start one.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}"
RUNS=${RUNS:-9}
for bin in kestrano_drive bare_window; do
    if [ ! -x "$BUILD/$bin" ]; then
        echo "no $BUILD/$bin: build the targets kestrano_drive and bare_window" >&2
        exit 1
    fi
done
ERR=$(mktemp)
TIMES=$(mktemp)
"$(dirname "$0")/../scripts/on-xvfb" bash -c '
    "$0/kestrano_drive" first >/dev/null 2>>"$2" # warm the disk cache
    "$0/bare_window" >/dev/null 2>>"$2"
    # Milliseconds from the start of program $1 (with its arguments) to its first screen.
    timed() {
        local begin shown
        begin=$(date +%s%N)
        shown=$("$@" 2>>"$ERR" | awk "/^first-screen/ {print \$2}")
        [ -n "$shown" ] && echo $(( (shown - begin) / 1000000 ))
    }
    ERR=$2
    for run in $(seq "$1"); do
        game=$(timed "$0/kestrano_drive" first)
        bare=$(timed "$0/bare_window")
        if [ -z "$game" ] || [ -z "$bare" ]; then
            echo "run $run died before its first screen ($([ -z "$game" ] && echo game || echo bare window))" >&2
            exit 1
        fi
        echo "$game $bare"
    done' "$BUILD" "$RUNS" "$ERR" >"$TIMES"
status=$?
awk '{printf "run %d: %d ms to the first screen, bare window %d ms\n", NR, $1, $2; g[NR] = $1; b[NR] = $2}
     function median(a, n,   i, j, t) {
         for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) {t = a[j]; a[j] = a[j - 1]; a[j - 1] = t}
         return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
     }
     END {
         if (!NR) exit
         slowest = 0
         for (i = 1; i <= NR; i++) if (g[i] > slowest) slowest = g[i]
         mg = median(g, NR); mb = median(b, NR)
         printf "median %d ms, slowest %d ms; bare window median %d ms\n", mg, slowest, mb
         if (mb > 0) printf "ratio to the bare window: %.2f\n", mg / mb
     }' "$TIMES"
rm -f "$TIMES"
if [ -s "$ERR" ]; then
    echo "(the error output, $(wc -l <"$ERR") lines, is kept in $ERR)" >&2
    [ "$status" -ne 0 ] && tail -n 40 "$ERR" >&2
else
    rm -f "$ERR"
fi
exit "$status"
