#!/usr/bin/env bash
# Qt's moc as every target's AUTOMOC runs it (set up in CMakeLists.txt), without the compiler's
# own include folders that CMake adds to moc's: moc then preprocesses every standard and
# third-party header a class's header reaches (the C++ library, JSON, OpenSSL), which took about
# two thirds of each run and, over the application's six hundred classes, a tenth of a cold
# build's processor time. moc needs none of them to read a class: what it looks up in an include
# are the types it names in what it writes (Qt's, whose folders stay), and an include it cannot
# find it skips.
# Usage: moc_launcher.sh <moc> <folder to leave out>... -- <moc's arguments>...
moc=$1
shift
dropped=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  dropped+=("-I$1")
  shift
done
shift
args=()
for arg in "$@"; do
  for leave in "${dropped[@]}"; do
    [ "$arg" = "$leave" ] && continue 2
  done
  args+=("$arg")
done
exec "$moc" "${args[@]}"
