# Shared by the bench scripts: runs kestrano_drive under Xvfb and waits for it.
# drive_start PLACE [ARGS...] sets DRIVE_PID (the game) and DRIVE_RUNNER (xvfb-run).
BUILD=${BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../build" && pwd)}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

drive_start() {
    DRIVE_OUT=$(mktemp)
    xvfb-run -a -s '-screen 0 1024x768x24' "$BUILD/kestrano_drive" "$@" >"$DRIVE_OUT" 2>/dev/null &
    DRIVE_RUNNER=$!
    DRIVE_PID=
    for _ in $(seq 24000); do # up to forty minutes for a long career
        DRIVE_PID=$(awk '/^ready/ {print $2}' "$DRIVE_OUT")
        [ -n "$DRIVE_PID" ] && return 0
        kill -0 "$DRIVE_RUNNER" 2>/dev/null || break
        sleep 0.1
    done
    echo "the game did not reach '$*'" >&2
    return 1
}

drive_stop() {
    kill "$DRIVE_PID" 2>/dev/null || true
    wait "$DRIVE_RUNNER" 2>/dev/null || true
    rm -f "$DRIVE_OUT"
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
