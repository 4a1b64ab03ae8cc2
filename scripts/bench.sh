#!/usr/bin/env bash
# Builds the benchmarks with optimisation and runs them all; arguments go to the benchmark
# program instead (`scripts/bench.sh --benchmark_filter=BM_Danfe` runs the ones that match).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
# OSKEL_JOBS sets the compile jobs (the cores by default).
jobs="${OSKEL_JOBS:-$(nproc)}"
"$root/scripts/setup.sh"
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release
if [ "$#" -eq 0 ]; then
  cmake --build "$build" --parallel "$jobs" --target bench
else
  cmake --build "$build" --parallel "$jobs" --target bench_all
  cd "$build"
  exec bench/bench_all --benchmark_counters_tabular=true "$@"
fi
