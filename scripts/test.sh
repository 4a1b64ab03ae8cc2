#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
"$root/scripts/setup.sh"
jobs="$(nproc)"
# Sets `cpu` to the processor time (user + system, in seconds) of everything this script has
# waited for so far: on a shared machine a steadier figure than the wall-clock time. `times`
# runs in this shell, as a subshell would count none of it.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
read_cpu() {
  times >"$times_file"
  cpu=$(awk -F'[ms ]+' 'NR == 2 { printf "%d", $1 * 60 + $2 + $3 * 60 + $4 }' "$times_file")
}
start=$(date +%s)
# With the program's screen driver, for the test that walks a new shop through it, and with the
# benchmarks, so they still compile, warning-free, before any change lands.
"$root/scripts/configure.sh" "$build" -DOSKEL_SCREEN_DRIVER=ON -DOSKEL_BUILD_BENCHMARKS=ON
cmake --build "$build" --parallel "$jobs"
built=$(date +%s)
read_cpu
built_cpu=$cpu
status=0
# Twice as many test programs as cores: half of a test's time is spent waiting (on timers, the
# loopback stand-ins and the tools they run), not computing.
ctest --test-dir "$build" --output-on-failure --parallel "$((jobs * 2))" || status=$?
finished=$(date +%s)
read_cpu
finished_cpu=$cpu
echo "Build time: $((built - start)) s (CPU $built_cpu s); test time: $((finished - built)) s (CPU $((finished_cpu - built_cpu)) s); $jobs jobs"
exit $status
