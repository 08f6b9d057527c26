#!/usr/bin/env bash
# The speed benchmark, in one command: builds the release, then measures the real app's launch (first
# frame, memory and CPU on the home screen, CPU while minimised) and plays every activity with real drawing
# at 1280 x 720 with software OpenGL ES, printing a row for each. Run it on an otherwise idle machine; its
# options go to the activities part (`--only music,cleaning` plays just those).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/run" --build-only >/dev/null
echo "== launch"
"$root/tools/bench/launch.sh" "$root/build/ziroza"
echo "== activities"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$root/build/ziroza-bench" --screen 1280x720 "$@" 2>/dev/null
