#!/bin/bash
# The real work of each handled event, counted in processor samples of the
# game's main thread, for SEASONS seasons (default ten) played by the
# window driver under Xvfb. On a virtual machine a thread's processor time
# and the wall clock both swell with the host's load; samples taken only
# while the game's thread runs, matched to each event by probes on the
# driver's event clock, tell the game's own work.
#
# Each event runs from the start of its handler to the end of the layout and
# paint that follow it ("with paint"), and to the end of the refresh of the
# views ("handler and refresh"); the time a message box waits inside an event
# is left out. Prints the five slowest of each and how many took 16 ms or
# more, over RUNS runs (default 1). The same for the pieces of work the window
# makes ready ahead on turns of the event loop of their own (from its first
# paint on: views built, rehearsed, kept; pictures drawn), which a press that
# comes meanwhile waits for: how many took 4 ms or more, and each of them (the
# five slowest at least). Beside them, the main thread's waits, which use no
# processor and which the samples cannot see: its time off the processor
# asleep (switched out in state S or D, until its waking, or until it is
# switched back in where the waker was not recorded; a preemption, state R,
# is the machine's load and does not count) inside each event and each
# piece, the longest and how many reached 16 ms (events) or 4 ms (pieces). A run whose probe records perf lost (its
# buffer full) fails rather than pair the wrong starts and ends, and so does
# one whose probes saw another number of events or pieces than the driver's
# clock counted (its "clocked" line): probes that stop firing part way leave
# figures of a part of the run that look whole; PERF_PAGES
# sets the buffer's pages for each processor (default 4096), KEEP_PERF a file
# to keep the last run's recording in.
#   bench/event_perf.sh [SEASONS]
# Needs perf with uprobes (root, tracefs) and gdb for the clock's layout.
set -u
. "$(dirname "$0")/drive/run.sh"
SEASONS=${1:-10}
PERIOD_NS=${PERIOD_NS:-100000} # a sample every 0.1 ms of the thread's time
BIN="$BUILD/kestrano_drive"
QTW=$(ldd "$BIN" | awk '/libQt6Widgets/ {print $3}')
GROUP=kestrano_perf

if ! mountpoint -q /sys/kernel/tracing; then
    mount -t tracefs nodev /sys/kernel/tracing || { echo "no tracefs for uprobes" >&2; exit 1; }
fi

addr() { # address of the function whose demangled name ends with $2, in $1
    nm -C "$1" | awk -v f="$2" 'index($0, f) && $2 ~ /^[tT]$/ && $0 !~ /\.cold|clone/ {print "0x" $1; exit}'
}
START=$(addr "$BIN" "EventClock::eventStarts()")
END=$(addr "$BIN" "EventClock::eventEnds()")
PIECE=$(addr "$BIN" "EventClock::pieceStarts(char const*)")
PIECED=$(addr "$BIN" "EventClock::pieceEnds()")
EXEC=$(nm -D "$QTW" | awk '$3 ~ /^_ZN7QDialog4execEv/ {print "0x" $1; exit}')
# Where the clock keeps the name of the event under way.
LABEL=$(gdb -batch -ex "ptype/o 'ks::drive::EventClock'" "$BIN" 2>/dev/null |
        awk '/ label_;/ {gsub(/[^0-9 |]/, "", $0); split($0, a, "|"); print a[1] + 0; exit}')
if [ -z "$START" ] || [ -z "$END" ] || [ -z "$PIECE" ] || [ -z "$PIECED" ] || [ -z "$EXEC" ] || [ -z "$LABEL" ]; then
    echo "cannot find the event clock's functions in $BIN" >&2
    exit 1
fi

cleanup() {
    perf probe -q -d "$GROUP:*" 2>/dev/null || true
    [ -n "${KEEP_PERF:-}" ] && cp "$WORK/perf.data" "$KEEP_PERF"
    rm -rf "$WORK"
}
WORK=$(mktemp -d)
trap cleanup EXIT
# Probes in use by another run's recording cannot be taken away, and their
# names cannot be given twice: one run at a time.
noprobes() {
    echo "cannot set the probes: is another run of $0 recording? (perf probe -l lists them)" >&2
    exit 1
}
perf probe -q -d "$GROUP:*" 2>/dev/null
perf probe -q -x "$BIN" -a "$GROUP:start=$START" -a "$GROUP:refreshed=$END name=+0(+$LABEL(%di)):string" \
    -a "$GROUP:painted=$END%return" -a "$GROUP:piece=$PIECE what=+0(%si):string" -a "$GROUP:pieced=$PIECED" || noprobes
perf probe -q -x "$QTW" -a "$GROUP:box=$EXEC" -a "$GROUP:boxed=$EXEC%return" || noprobes

for run in $(seq "${RUNS:-1}"); do
    echo "run $run:"
    OUT="$WORK/out"
    # A large buffer: with the ring full, perf drops records, a probe's
    # among them, and the pairing of starts and ends goes wrong from there.
    perf record -q -m "${PERF_PAGES:-4096}" -o "$WORK/perf.data" -e task-clock -c "$PERIOD_NS" \
        -e sched:sched_switch -e sched:sched_waking --switch-events \
        -e "$GROUP:start" -e "$GROUP:refreshed" -e "$GROUP:painted__return" -e "$GROUP:box" -e "$GROUP:boxed__return" \
        -e "$GROUP:piece" -e "$GROUP:pieced" \
        -- "$ON_XVFB" "$BIN" season "$SEASONS" >"$OUT" 2>"$WORK/err" &
    RECORDER=$!
    PID=
    for _ in $(seq 36000); do # up to an hour
        PID=$(awk '/^ready/ {print $2}' "$OUT")
        [ -n "$PID" ] && break
        kill -0 "$RECORDER" 2>/dev/null || break
        sleep 0.1
    done
    grep -v '^ready' "$OUT" | grep '^played\|^seed\|^clocked'
    if [ -z "$PID" ]; then
        echo "the game ended before it was ready:" >&2
        cat "$WORK/err" >&2
        exit 1
    fi
    kill "$PID"
    wait "$RECORDER"
    # The reader checks the recording against what the driver's clock counted.
    CLOCKED=$(awk '/^clocked:/ {print $2, $5; exit}' "$OUT")
    if [ -z "$CLOCKED" ]; then
        echo "run $run: the driver did not tell how many events it handled; the recording cannot be checked" >&2
        exit 1
    fi
    # A probe's record lost leaves events unmatched, and the figures would
    # pair the wrong starts and ends: the run fails. A few lost processor
    # samples (threads that end while sampled: Qt's loaders, the X server's
    # helpers) only thin the counts, and are told.
    STATS=$(perf report -i "$WORK/perf.data" --stats 2>/dev/null)
    LOST=$(echo "$STATS" | awk '/ stats:$/ {event = $1} /^ *LOST events:/ && $3 > 0 {print} \
                                /LOST_SAMPLES/ && event ~ /^('$GROUP'|sched):/ && $3 > 0 {print event, $0}')
    if [ -n "$LOST" ]; then
        echo "perf lost records in run $run; its figures would pair the wrong probes (raise PERF_PAGES):" >&2
        echo "$LOST" >&2
        exit 1
    fi
    echo "$STATS" | awk '/ stats:$/ {event = $1} event == "task-clock" && /SAMPLE events:/ {s = $3}
                         event == "task-clock" && /LOST_SAMPLES/ {l = $3}
                         END {if (l > 0) printf "(%d of %d processor samples of all threads lost)\n", l, s + l}'
    perf script -i "$WORK/perf.data" -F tid,pid,time,event,trace --show-switch-events 2>/dev/null |
        python3 "$(dirname "$0")/event_perf.py" "$PID" "$PERIOD_NS" $CLOCKED || exit 1
done
