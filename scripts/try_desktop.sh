#!/usr/bin/env bash
# Lays out the sandbox desktop of a try: try_desktop.sh <folder> <prints folder>. Files the
# application opens on this machine (PDF receipts and reports, CSV exports) go, through the
# desktop's own default-application lookup, to a handler that copies them into the prints
# folder, since a try has no reader to show them. Run with XDG_DATA_HOME=<folder>/data and
# XDG_CONFIG_HOME=<folder>/config, so the user's own defaults never take over.
set -euo pipefail
folder="$1"
prints="$2"
mkdir -p "$folder/data/applications" "$folder/config"
handler="$folder/copiar-para-impressoes"
# The file's name comes from the application and stays one argument; the destination is
# written quoted into the handler.
{
  echo '#!/usr/bin/env bash'
  printf 'destino=%q\n' "$prints"
  # shellcheck disable=SC2016
  echo 'cp -f -- "$1" "$destino/" && echo "Aberto: $destino/${1##*/}"'
} >"$handler"
chmod +x "$handler"
# The desktop's lookup splits the Exec line at blanks.
case "$handler" in *[[:space:]]*)
  echo "try_desktop.sh: the sandbox folder must not hold blanks: $folder" >&2
  exit 1
  ;;
esac
# CSV files read as plain text to the desktop's type detection.
types="application/pdf text/csv text/plain"
cat >"$folder/data/applications/oskel-copiar-para-impressoes.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Copiar para impressões
Exec=$handler %f
MimeType=$(printf '%s;' $types)
NoDisplay=true
DESKTOP
{
  echo '[Default Applications]'
  for type in $types; do echo "$type=oskel-copiar-para-impressoes.desktop"; done
} >"$folder/data/applications/mimeapps.list"
