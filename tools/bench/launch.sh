#!/usr/bin/env bash
# Measures the real app in a window under a virtual display: time to the first frame of the home screen,
# resident memory there, the CPU it uses while nothing moves and while minimised, and how often it wakes while
# minimised. Prints a line of each.
set -euo pipefail
app=${1:-$(dirname "$0")/../../build/ziroza}
work=$(mktemp -d)
display=":$(( (RANDOM % 400) + 500 ))"
trap 'kill "${app_pid:-}" "${x_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
"$app" 2>"$work/log" &
app_pid=$!
sleep 3
grep -o 'first frame after [0-9]* ms' "$work/log" || echo "no first frame reported"
echo "resident at home: $(awk '/VmRSS/ {print int($2 / 1024) " MB"}' /proc/$app_pid/status)"
ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
# Times any thread of the app was switched in: each is a wake-up.
wakes() { cat /proc/"$app_pid"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU while still: $(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.1f %% of a core", 100 * t / hz / 10}')"
# Minimised: with no window manager here, the window is unmapped as a minimised one is, and the app should
# wait for events without using the CPU.
window=$(xdotool search --pid "$app_pid" 2>/dev/null | head -n 1 || true)
if [ -n "$window" ]; then
    xdotool windowunmap "$window" 2>/dev/null || true
    sleep 1
    before=$(ticks)
    woke=$(wakes)
    sleep 5
    after=$(ticks)
    echo "CPU while minimised: $(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.1f %% of a core", 100 * t / hz / 5}')"
    echo "wakes while minimised: $(( ($(wakes) - woke) / 5 )) a second, over all threads"
else
    echo "CPU while minimised: no window found to minimise"
fi
