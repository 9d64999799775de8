#!/bin/bash
# Resident memory of the game right after start and after a career of
# WEEKS weeks (default 50) played through the window, every box shown.
#   bench/career_memory.sh [WEEKS]
set -u
. "$(dirname "$0")/drive/run.sh"
WEEKS=${1:-50}
drive_start launcher || exit 1
sleep 2
echo "after start:        $(drive_memory)"
drive_stop
drive_start career "$WEEKS" || exit 1
sleep 2
echo "after $WEEKS weeks:      $(drive_memory)"
grep '^played' "$DRIVE_OUT"
drive_stop
