#!/bin/bash
# Resident memory of the game right after start and after a whole career
# played through the window to its end (retirement, relegation or the
# board), every box shown; or after WEEKS weeks when a number is given.
#   bench/career_memory.sh [WEEKS]
# The game should stay under 80 MB resident after a whole career.
set -u
. "$(dirname "$0")/drive/run.sh"
WEEKS=${1:-}
drive_start launcher || exit 1
sleep 2
echo "after start:        $(drive_memory)"
drive_stop || exit 1
# shellcheck disable=SC2086
drive_start career $WEEKS || exit 1
sleep 2
echo "after ${WEEKS:-the whole career}: $(drive_memory)"
grep '^played' "$DRIVE_OUT"
drive_stop || exit 1
