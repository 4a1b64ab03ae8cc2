#!/usr/bin/env bash
# Configures a build folder (default: build/) the same way for every command: the tests, the
# application a shop runs, the try and the benchmarks are all built by one compiler with one set
# of flags, so what the tests prove is what a shop runs.
# Usage: scripts/configure.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true
args=(-G Ninja -S "$root" -B "$build")
# Clang compiles this code in two thirds of GCC's time and half its memory at -O0, which keeps a
# cold build of the tests within CI's time on two cores as the code grows; the sanitizers and the
# fuzzers need it anyway.
args+=(-DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14)
# No debug information by default: it only slows the compiler and the linker down. A debugging
# session configures its own folder with -DCMAKE_CXX_FLAGS_DEBUG=-g.
args+=(-DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0)
cmake "${args[@]}" "$@" >/dev/null
