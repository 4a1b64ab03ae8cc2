#!/usr/bin/env bash
# The packages of scripts/packages.txt (or of the list given after the options) that dpkg-query
# does not report installed. With --missing it prints them, one a line, and succeeds; without,
# it fails when there is any. setup.sh runs it both ways: before installing, to know what is
# missing, and after, when a name still listed is one dpkg-query can never report (a virtual
# package or an old name) and would make every start of setup.sh run apt-get again, asking a
# non-root user for a password.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
print_only=""
if [ "${1:-}" = "--missing" ]; then
  print_only=yes
  shift
fi
list="${1:-$here/packages.txt}"
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$list")
absent=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    absent+=("$pkg")
  fi
done
if [ -n "$print_only" ]; then
  [ ${#absent[@]} -eq 0 ] || printf '%s\n' "${absent[@]}"
  exit 0
fi
if [ ${#absent[@]} -gt 0 ]; then
  echo "Not reported installed by dpkg-query: ${absent[*]}" >&2
  echo "A virtual package or an old name in $list never is: list the real package instead." >&2
  exit 1
fi
