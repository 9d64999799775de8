#!/bin/bash
# How much of one core the game uses while it waits for the player, measured
# over 10 s from /proc/PID/stat at each place named (default: the first four).
#   bench/idle_cpu.sh [launcher] [training] [matchday] [message] [career]
# ("career" waits on the newspaper after 50 weeks of play)
# A game waiting for the player should stay well under 0.5 %.
set -u
. "$(dirname "$0")/drive/run.sh"
SECONDS_IDLE=${SECONDS_IDLE:-10}
HZ=$(getconf CLK_TCK)
[ $# -eq 0 ] && set -- launcher training matchday message
status=0
for place in "$@"; do
    args=$place
    [ "$place" = career ] && args="career 50"
    # shellcheck disable=SC2086
    drive_start $args || { status=1; continue; }
    sleep 2 # start-up work and the first paint are not idling
    before=$(drive_ticks)
    sleep "$SECONDS_IDLE"
    after=$(drive_ticks)
    drive_stop || status=1
    awk -v p="$place" -v t=$((after - before)) -v hz="$HZ" -v s="$SECONDS_IDLE" \
        'BEGIN {printf "%-9s %3d ticks in %d s = %.2f %% of one core\n", p, t, s, 100 * t / hz / s}'
done
exit $status
