#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it on the user's data folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
# OSKEL_JOBS sets the compile jobs (the cores by default).
jobs="${OSKEL_JOBS:-$(nproc)}"
"$root/scripts/setup.sh"
# A shop's program carries no screen driver, whatever a test build left in the folder.
"$root/scripts/configure.sh" "$build" -DOSKEL_SCREEN_DRIVER=OFF
cmake --build "$build" --parallel "$jobs" --target oskel
exec "$build/app/oskel" "$@"
