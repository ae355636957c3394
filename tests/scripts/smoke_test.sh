#!/usr/bin/env bash
# Starts the real program on its own X server (Xvfb) with a fresh profile and
# checks what a desktop session relies on: its window shows, a second launch
# hands over to the first and exits at once, and SIGTERM saves and exits 0.
#
#   smoke_test.sh <path to glimora>
set -euo pipefail

program=$(realpath "$1")
title="Glimora Pro"
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
    done
    exit 1
}
# Polls `command…` every 0.1 s for up to `seconds`; whether it succeeded.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A fresh profile: nothing of the user's, nothing of an earlier run.
mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/home/.cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS

# Xvfb picks a free display itself. Two servers starting side by side can
# still both be told the same one (the loser's listener fails with "server
# already running"), so a server that does not answer is started again. The
# other server answers on that display too until its test ends, so ours must
# also still be running a moment later, without that complaint in its log.
xvfb_answers() {
  kill -0 "$xvfb_pid" 2>/dev/null && xwininfo -root >/dev/null 2>&1 || return 1
  sleep 1
  kill -0 "$xvfb_pid" 2>/dev/null && ! grep -qi "already" "$work/xvfb.log"
}
for attempt in 1 2 3; do
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_for 10 xvfb_answers && break
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  [ "$attempt" -lt 3 ] || fail "Xvfb did not answer on $DISPLAY"
  sleep "$attempt"
done

window_shown() { xwininfo -name "$title" 2>/dev/null | grep -q "Map State: IsViewable"; }
window_count() { xwininfo -root -tree | grep -c "\"$title\"" || true; }

"$program" >"$work/first.log" 2>&1 &
app_pid=$!
wait_for 60 window_shown || fail "the window did not show"
kill -0 "$app_pid" 2>/dev/null || fail "the program exited after showing its window"
windows=$(window_count)

# A second copy finds the first, asks it to come forward and exits with 0.
second_status=0
timeout 20 "$program" >"$work/second.log" 2>&1 || second_status=$?
[ "$second_status" -eq 0 ] || fail "the second launch exited with $second_status"
kill -0 "$app_pid" 2>/dev/null || fail "the first copy ended when the second started"
[ "$(window_count)" -eq "$windows" ] || fail "the second launch opened a window of its own"

# SIGTERM ends the event loop like a quit: the window geometry is saved.
kill -TERM "$app_pid"
running() { kill -0 "$app_pid" 2>/dev/null; }
stopped() { ! running; }
wait_for 30 stopped || fail "the program was still running 30 s after SIGTERM"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with $status"
grep -q '"mainWindowGeometry"' "$XDG_CONFIG_HOME/$title/defaults.json" 2>/dev/null \
    || fail "nothing was saved at SIGTERM"
echo "smoke test passed: $program"
