#!/usr/bin/env bash
# Starts the real app in a window under a virtual X display, swipes the home screen with the pointer and
# checks that the picture answered and that the loop then sleeps while nothing moves; then the back key
# quits it.
set -euo pipefail
app=${1:?usage: window-check.sh PATH/TO/ziroza}
work=$(mktemp -d)
display=":$(( (RANDOM % 400) + 100 ))"
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
unset SDL_VIDEODRIVER
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Ziroza$' | head -n 1) || {
    echo "window check: no window appeared" >&2
    cat "$work/app.log" >&2
    exit 1
}
sleep 2  # the home screen's first frame and the music's start
import -display "$display" -window root "$work/before.png"

# A swipe to the left over the cards turns the page.
xdotool mousemove --window "$window" 900 360 mousedown 1
for x in 820 720 620 520 420; do xdotool mousemove --window "$window" "$x" 360; sleep 0.03; done
xdotool mouseup 1
sleep 1.5
import -display "$display" -window root "$work/after.png"

changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
changed=${changed%% *}
if [ "${changed%.*}" -lt 10000 ]; then
    echo "window check: the picture did not answer the swipe ($changed pixels changed)" >&2
    exit 1
fi

# Once the page has turned the home screen stands still, and the loop sleeps until the next event rather
# than waking for every frame: a few wakes a second at most, against sixty for a screen that moves.
sleep 1
loop_wakes() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$app_pid/task/$app_pid/status"; }
woke=$(loop_wakes)
sleep 3
wakes=$(( ($(loop_wakes) - woke) / 3 ))
if [ "$wakes" -gt 10 ]; then
    echo "window check: the still home screen woke the loop $wakes times a second" >&2
    exit 1
fi

# The back key on the home screen quits.
xdotool key --window "$window" Escape
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
    echo "window check: the back key did not quit the app" >&2
    exit 1
fi
wait "$app_pid" && status=0 || status=$?
app_pid=
if [ "$status" -ne 0 ]; then
    echo "window check: the app exited with $status" >&2
    cat "$work/app.log" >&2
    exit 1
fi
echo "window check: the window answered a swipe ($changed pixels changed), slept while still ($wakes wakes a second) and quit on the back key"
