#!/usr/bin/env bash
# Builds the tests with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer in their
# own folder and runs every one; any report fails the run, so a real leak or overflow stands out.
# Usage: scripts/sanitize.sh [ctest arguments...]   (e.g. -R venda to run some programs only)
# OSKEL_JOBS sets the compile jobs (the cores by default); twice as many test programs run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-sanitize"
jobs="${OSKEL_JOBS:-$(nproc)}"
# Clang 14's function-type check reports every resumption of a coroutine frame, as the resume
# pointer's type is not the frame's own. The fuzz targets come with it: their seeds replay as
# tests, and every library carries the coverage a fuzzing run steers by. The program is built
# with its screen driver, as for the whole suite, so the walk through a new shop runs the
# program itself under the sanitizers too.
flags="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer"
start=$(date +%s)
"$root/scripts/configure.sh" "$build" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_C_FLAGS_DEBUG=-O1 \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
  -DOSKEL_BUILD_BENCHMARKS=OFF -DOSKEL_FUZZ=ON -DOSKEL_SCREEN_DRIVER=ON
cmake --build "$build" --parallel "$jobs"
built=$(date +%s)
# A report ends the program with its own exit code, which fails its test; the child processes the
# tests start (stand-ins, the kill test's writer) inherit the same options.
export ASAN_OPTIONS="halt_on_error=1:exitcode=86:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=87"
export LSAN_OPTIONS="exitcode=88:suppressions=$root/testing/sanitize/leak_suppressions.txt:print_suppressions=0"
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$((jobs * 2))" "$@" || status=$?
finished=$(date +%s)
echo "Sanitised build time: $((built - start)) s; test time: $((finished - built)) s; $jobs jobs"
exit $status
