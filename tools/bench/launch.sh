#!/usr/bin/env bash
# Measures the real app in a window under a virtual display: time to the first frame of the home screen,
# resident memory there, and the CPU it uses and how often it wakes while the home screen stands still and
# while minimised. Prints a line of each.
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
# Nanoseconds on a CPU, over every thread alive now (a thread that ended is not counted: the measured
# stretches start after start-up's threads are done).
cpu_ns() { cat /proc/"$app_pid"/task/*/schedstat | awk '{n += $1} END {printf "%d", n}'; }
share() { awk -v ns="$1" -v s="$2" 'BEGIN {printf "%.2f %% of a core", 100 * ns / 1e9 / s}'; }
# Times any thread of the app was switched in: each is a wake-up.
wakes() { cat /proc/"$app_pid"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
# Those of the main thread alone, which runs the loop (the sound device's thread plays the music meanwhile).
loop_wakes() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$app_pid/task/$app_pid/status"; }
# The music fades in over its first five seconds, moving its volume at every step; then the screen stands.
sleep 3
before=$(cpu_ns)
woke=$(wakes)
loop_woke=$(loop_wakes)
sleep 10
after=$(cpu_ns)
echo "CPU while still: $(share $((after - before)) 10)"
echo "wakes while still: $(( ($(wakes) - woke) / 10 )) a second over all threads, $(( ($(loop_wakes) - loop_woke) / 10 )) of the loop's"
# Minimised: with no window manager here, the window is unmapped as a minimised one is, and the app should
# wait for events without using the CPU.
window=$(xdotool search --pid "$app_pid" 2>/dev/null | head -n 1 || true)
if [ -n "$window" ]; then
    xdotool windowunmap "$window" 2>/dev/null || true
    sleep 1
    before=$(cpu_ns)
    woke=$(wakes)
    sleep 5
    after=$(cpu_ns)
    echo "CPU while minimised: $(share $((after - before)) 5)"
    echo "wakes while minimised: $(( ($(wakes) - woke) / 5 )) a second, over all threads"
else
    echo "CPU while minimised: no window found to minimise"
fi
