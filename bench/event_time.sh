#!/bin/bash
# The slowest single event of SEASONS seasons (default one) played by the
# automatic player through the window under Xvfb: each handled event is
# timed from its handler through the refresh of every view, and again with
# the layout and paint after it; the time a message box waits for its
# answer is left out. The window's own work on later turns of the event loop
# (views and pictures made ready out of sight) is timed too, and each figure
# has the processor time of the game's thread beside it. RUNS runs (default
# 3), each with its five slowest.
#   bench/event_time.sh [SEASONS]
# The slowest event should stay under 16 ms, and so should each later piece.
set -u
. "$(dirname "$0")/drive/run.sh"
SEASONS=${1:-1}
for run in $(seq "${RUNS:-3}"); do
    echo "run $run:"
    drive_start season "$SEASONS" || exit 1
    grep -v '^ready' "$DRIVE_OUT"
    drive_stop
done
