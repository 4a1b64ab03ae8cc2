#!/usr/bin/env bash
# Configures a build folder (default: build/) the same way for every command.
# Usage: scripts/configure.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true
args=(-G Ninja -S "$root" -B "$build")
if [ "${CI:-}" = "true" ]; then
  # No debug information in CI: it only slows the compiler and the linker down.
  args+=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0)
  # Clang compiles this code in two thirds of GCC's time and half its memory at -O0, which is
  # what keeps CI within its time on two cores as the code grows; releases stay on GCC, and
  # every landing builds with one and every benchmark with the other, so both stay clean.
  args+=(-DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14)
  # CI walks a new shop through the running program, which needs its screen driver.
  args+=(-DOSKEL_SCREEN_DRIVER=ON)
fi
cmake "${args[@]}" "$@" >/dev/null
