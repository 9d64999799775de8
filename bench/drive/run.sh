# Shared by the bench scripts: runs kestrano_drive under Xvfb and waits for it.
# drive_start PLACE [ARGS...] sets DRIVE_PID (the game) and DRIVE_RUNNER (scripts/on-xvfb);
# the game's output goes to DRIVE_OUT and its error output to DRIVE_ERR, both in
# DRIVE_LOGS (a new folder unless set). KESTRANO_SEED, when set, passes on to the game.
# A game that dies, before it is ready or before drive_stop, is told on the
# error output with its exit status, its seed and the end of its error output,
# and the function returns 1; its files are kept then.
BUILD=${BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../build" && pwd)}
ON_XVFB=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)/on-xvfb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
DRIVE_LOGS=${DRIVE_LOGS:-$(mktemp -d)}

drive_start() {
    DRIVE_OUT=$(mktemp -p "$DRIVE_LOGS" out.XXXXXX)
    DRIVE_ERR=$DRIVE_LOGS/err.${DRIVE_OUT##*/out.}
    "$ON_XVFB" "$BUILD/kestrano_drive" "$@" >"$DRIVE_OUT" 2>"$DRIVE_ERR" &
    DRIVE_RUNNER=$!
    DRIVE_PID=
    for _ in $(seq 24000); do # up to forty minutes for a long career
        DRIVE_PID=$(awk '/^ready/ {print $2}' "$DRIVE_OUT")
        [ -n "$DRIVE_PID" ] && return 0
        kill -0 "$DRIVE_RUNNER" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$DRIVE_RUNNER" 2>/dev/null; then
        echo "the game did not reach '$*' in forty minutes (seed $(drive_seed)); its error output: $DRIVE_ERR" >&2
        kill "$DRIVE_RUNNER" 2>/dev/null
        return 1
    fi
    drive_died "before it reached '$*'"
    return 1
}

# Ends the game; 1 when it had died on its own before.
drive_stop() {
    if [ -n "$DRIVE_PID" ] && ! kill "$DRIVE_PID" 2>/dev/null; then
        drive_died "after it was ready"
        return 1
    fi
    wait "$DRIVE_RUNNER" 2>/dev/null
    if [ -s "$DRIVE_ERR" ]; then
        echo "(the game's error output, $(wc -l <"$DRIVE_ERR") lines, is kept in $DRIVE_ERR)" >&2
    else
        rm -f "$DRIVE_ERR"
    fi
    rm -f "$DRIVE_OUT"
    return 0
}

# The seed the game printed at its start.
drive_seed() {
    awk '/^seed/ {print $2; exit}' "$DRIVE_OUT"
}

drive_died() {
    wait "$DRIVE_RUNNER" 2>/dev/null
    local status=$? how seed
    how="exit status $status"
    seed=$(drive_seed)
    [ "$status" -gt 128 ] && how="killed by signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null))"
    echo "the game died $1: $how, seed ${seed:-${KESTRANO_SEED:-unknown}}" >&2
    echo "the end of its error output ($DRIVE_ERR; its output: $DRIVE_OUT):" >&2
    tail -n 40 "$DRIVE_ERR" >&2
}

# Processor ticks (user + system) the game has used so far.
drive_ticks() {
    awk '{print $14 + $15}' "/proc/$DRIVE_PID/stat"
}

# Resident and peak resident memory in MB.
drive_memory() {
    awk '/^VmRSS/ {r = $2} /^VmHWM/ {h = $2} END {printf "%.1f MB resident (peak %.1f MB)\n", r / 1024, h / 1024}' \
        "/proc/$DRIVE_PID/status"
}
