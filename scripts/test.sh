#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
"$root/scripts/setup.sh"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
jobs="$(nproc)"
start=$(date +%s)
"$root/scripts/configure.sh" "$build"
cmake --build "$build" --parallel "$jobs"
built=$(date +%s)
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" || status=$?
finished=$(date +%s)
echo "Build time: $((built - start)) s; test time: $((finished - built)) s"
exit $status
