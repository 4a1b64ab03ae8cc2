#!/usr/bin/env bash
# Opens files through the sandbox desktop of scripts/try_desktop.sh as the application does
# (xdg-open on a file URL) and checks each lands whole in the prints folder, names with
# blanks, quotes, a leading dash and shell syntax included, none of them run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prints" "$work/docs"
"$here/try_desktop.sh" "$work/desktop" "$work/prints"
export XDG_DATA_HOME="$work/desktop/data" XDG_CONFIG_HOME="$work/desktop/config"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
# The desktop looks up default applications only for a graphical session, which it knows by
# this variable alone; nothing here connects to it.
export DISPLAY="${DISPLAY:-:0}"
# A name that ran would leave its file here.
cd "$work"
failures=0
names=(
  "Comprovante nao fiscal 27-12-2026 23-10-05.pdf"
  "-rf \$(touch ran); \`touch ran\` 'q' \"d\" %41.pdf"
  "Sangrias e suprimentos 20261227231005.csv"
)
for name in "${names[@]}"; do
  case "$name" in
    *.pdf) printf '%%PDF-1.4\n%%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%%%EOF\n' >"$work/docs/$name" ;;
    *) printf '\xef\xbb\xbfData;Valor\n27/12/2026;- 1,00\n' >"$work/docs/$name" ;;
  esac
  url=$(python3 -c 'import pathlib,sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$work/docs/$name")
  xdg-open "$url" >/dev/null
  if ! cmp -s "$work/docs/$name" "$work/prints/$name"; then
    echo "not copied whole: $name" >&2
    failures=$((failures + 1))
  fi
done
if [ -e "$work/ran" ]; then
  echo "a file name ran as a command" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || exit 1
echo "try desktop: ok"
