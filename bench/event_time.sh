#!/bin/bash
# The slowest single event of SEASONS seasons (default ten: past the
# tournament summers of a national player and, as a rule, a season award)
# played by the automatic player through the window under Xvfb: each
# handled event is timed from its handler through the refresh of every view,
# and again with the layout and paint after it; the time a message box waits
# for its answer is left out. The window's own work on later turns of the
# event loop (views and pictures made ready out of sight) is timed too, and
# each figure has the processor time of the game's thread beside it. RUNS
# runs (default 3), each with its five slowest, and at the end what the runs
# passed through. A run whose player met a state no press leads on from says
# so in its "played" line, and the script then fails; so it does when the
# game dies (a signal, an exit of its own, no "played" line), named with its
# seed and the end of its error output. Run N plays seed KESTRANO_SEED + N - 1
# (default 20261214 + N - 1); BUILD names another build folder (build-check/
# for the sanitized driver).
#   bench/event_time.sh [SEASONS]
# The slowest event should stay under 16 ms, and so should each later piece.
set -u
. "$(dirname "$0")/drive/run.sh"
SEASONS=${1:-10}
FIRST_SEED=${KESTRANO_SEED:-20261214}
case $FIRST_SEED in
'' | *[!0-9]*) echo "KESTRANO_SEED must be a whole number, not '$FIRST_SEED'" >&2; exit 1 ;;
esac
PLAYED=$(mktemp)
for run in $(seq "${RUNS:-3}"); do
    echo "run $run:"
    export KESTRANO_SEED=$((FIRST_SEED + run - 1))
    drive_start season "$SEASONS" || exit 1
    grep -v '^ready' "$DRIVE_OUT"
    if ! grep '^played' "$DRIVE_OUT" >>"$PLAYED"; then
        echo "run $run (seed $KESTRANO_SEED) was ready without a \"played\" line" >&2
        exit 1
    fi
    drive_stop || exit 1
done
awk '{for (i = 2; i <= NF; ++i) {
          if ($(i + 1) == "season" && $(i + 2) == "ends,") ends += $i
          if ($(i + 1) == "season" && $(i + 2) == "awards,") awards += $i
          if ($(i + 1) == "tournament" && $(i + 2) == "summers,") summers += $i
      }
      if (/the driver (was stuck|met)|nothing to press/) ++stuck}
     END {printf "all runs: %d season ends, %d season awards, %d tournament summers; %d runs stuck\n",
                 ends, awards, summers, stuck
          exit stuck > 0}' "$PLAYED"
status=$?
rm -f "$PLAYED"
exit $status
