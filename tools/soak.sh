#!/usr/bin/env bash
# The full-size soak: the long checks of tests/drive/soak_test.cpp at full size, under AddressSanitizer and
# UndefinedBehaviorSanitizer, spread over several processes. Needs the sanitize build (./test makes it).
#   tools/soak.sh [-j JOBS] [FIRST_SEED-LAST_SEED [JOB_PATTERN]]      (defaults: -j 3, seeds 1-25, every job)
# Each job's log goes to soak-logs/ in the build folder; the summary at the end counts events and failures.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=3
if [ "${1:-}" = "-j" ]; then
    jobs=$2
    shift 2
fi
seeds=${1:-1-25}
pattern=${2:-}
first=${seeds%-*}
last=${seeds#*-}
build=$root/build-sanitize
tests=$build/tests/drive_tests
[ -x "$tests" ] || { echo "no sanitize build: run ./test or cmake --build --preset sanitize" >&2; exit 2; }
logs=$build/soak-logs${pattern:+-$(printf %s "$pattern" | tr -c "A-Za-z0-9" _)}
rm -rf "$logs"
mkdir -p "$logs"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 ZIROZA_SOAK=full
export MESA_SHADER_CACHE_DISABLE=true
# As in ./test: the leak checker misreads TLS that later-loaded libraries get in the static block.
export GLIBC_TUNABLES=glibc.rtld.optional_static_tls=0
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TMPDIR=${TMPDIR:-/tmp}

# One line per job: a name, the seeds, a test filter.
{
    for ((seed = first; seed <= last; ++seed)); do
        for shard in 0 1 2 3; do echo "monkey-$seed-$shard $seed-$seed Shards/MonkeySoak.*/$shard"; done
    done
    echo "visits 1-1 Visits.*"
    echo "same-run 1-1 SameRun.*"
    echo "homing 1-1 Homing.*"
    echo "wrong-preferences 1-1 Values/WrongPreferences.*"
    "$tests" --gtest_list_tests --gtest_filter='Activities/Leaving.*' |
        awk '/^ /{split($1, parts, "/"); print "leave-" parts[2] " 1-1 Activities/Leaving." $1}'
} | grep -E -- "${pattern:-.}" >"$logs/jobs"

run_job() {
    local name=$1 seeds=$2 filter=$3
    local start=$SECONDS
    ZIROZA_SOAK_SEEDS=$seeds "$tests" --gtest_filter="$filter" >"$logs/$name.log" 2>&1
    local rc=$?
    echo "$name rc=$rc $((SECONDS - start))s" | tee -a "$logs/summary"
}
export -f run_job
export tests logs

start=$SECONDS
xargs -P "$jobs" -L 1 bash -c 'run_job "$@"' _ <"$logs/jobs"
"$build/tests/platform_tests" --gtest_filter='PreferencesKill.*' >"$logs/kills.log" 2>&1
echo "kills rc=$?" | tee -a "$logs/summary"

events=$(cat "$logs"/monkey-*.log 2>/dev/null | awk '/^monkey: [0-9]+ events/{n += $2} END {print n + 0}')
failed=$(grep -c -v 'rc=0' "$logs/summary")
echo "soak: $events monkey events, seeds $seeds, $((SECONDS - start)) s, $failed failed jobs (logs in $logs)"
[ "$failed" -eq 0 ]
