#!/usr/bin/env bash
# Fails on an include that points against the direction of the layers:
#   - app/shared never includes a feature (app/modules/) or the shell (the rest of app/);
#   - a pkg_* library never includes anything from app/;
#   - a feature (app/modules/<feature>/) never includes another feature's pages/.
# Includes are read as the compiler finds them: from the repository's root, or relative to
# the including file.
# scripts/layer_exceptions.txt holds the includes that went against the direction before
# the check existed, one "file -> included file" a line. It only shrinks: a listed include
# that is gone fails the check as well, so that its line goes with it.
# Usage: scripts/check_layers.sh [repository root]
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"
exceptions="scripts/layer_exceptions.txt"

mapfile -t dirs < <(find . -mindepth 1 -maxdepth 1 -type d \( -name app -o -name 'pkg_*' \) -printf '%P\n' | sort)
[ ${#dirs[@]} -eq 0 ] && { echo "check_layers: nothing to check under $root" >&2; exit 2; }

violations=$(
  find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0 |
    xargs -0 grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' |
    awk -v root="$root" '
      function normalise(path,    n, parts, out, i, k) {
        n = split(path, parts, "/"); k = 0
        for (i = 1; i <= n; i++) {
          if (parts[i] == "" || parts[i] == ".") continue
          if (parts[i] == ".." ) { if (k > 0) k--; continue }
          out[++k] = parts[i]
        }
        path = ""
        for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
        return path
      }
      function exists(path,    ok) { ok = (getline _ < (root "/" path)) >= 0; close(root "/" path); return ok }
      {
        colon = index($0, ":"); file = substr($0, 1, colon - 1); line = substr($0, colon + 1)
        match(line, /["<][^">]+[">]/); inc = substr(line, RSTART + 1, RLENGTH - 2)
        dir = file; sub(/\/[^\/]*$/, "", dir)
        if (substr(line, RSTART, 1) == "\"" && inc !~ /^(app|pkg_[^\/]*|testing|bench)\// && exists(dir "/" inc))
          inc = dir "/" inc
        inc = normalise(inc)
        rule = ""
        if (file ~ /^app\/shared\// && inc ~ /^app\// && inc !~ /^app\/shared\//)
          rule = "app/shared includes a feature or the shell"
        else if (file ~ /^pkg_[^\/]*\// && inc ~ /^app\//)
          rule = "a package includes the application"
        else if (file ~ /^app\/modules\// && inc ~ /^app\/modules\/.*\/pages\//) {
          split(file, f, "/"); split(inc, g, "/")
          if (f[3] != g[3]) rule = "a feature includes another feature'"'"'s pages"
        }
        if (rule != "") print file " -> " inc "\t" rule
      }' | sort -u
)

listed=$(if [ -f "$exceptions" ]; then { grep -vE '^[[:space:]]*(#|$)' "$exceptions" || true; } | sort -u; fi)
# What is found and not listed, with the rule it breaks.
new=$(awk -F'\t' 'NR == FNR { listed[$0] = 1; next } !($1 in listed) { print "  " $1 "  (" $2 ")" }' \
        <(printf '%s\n' "$listed") <(printf '%s\n' "$violations" | sed '/^$/d'))
# What is listed and no longer found.
gone=$(awk -F'\t' 'NR == FNR { found[$1] = 1; next } $0 != "" && !($0 in found) { print "  " $0 }' \
         <(printf '%s\n' "$violations") <(printf '%s\n' "$listed"))

status=0
if [ -n "$new" ]; then
  printf 'Includes against the direction of the layers:\n%s\n' "$new"
  status=1
fi
if [ -n "$gone" ]; then
  printf 'Listed in %s but no longer there (delete the lines):\n%s\n' "$exceptions" "$gone"
  status=1
fi
exit $status
