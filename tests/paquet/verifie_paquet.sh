#!/usr/bin/env bash
# The Debian package: built by CPack, installed with its dependencies by apt,
# started on an X server, then removed again. Needs root and apt (CI has
# both); elsewhere it is skipped.
set -euo pipefail
construction=$1
if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null; then
    echo "skipped: needs root and apt-get"
    exit 77
fi
sortie=$(mktemp -d)
trap 'rm -rf "$sortie"; apt-get remove -y -qq classification >/dev/null 2>&1 || true' EXIT
(cd "$sortie" && cpack --config "$construction/CPackConfig.cmake" -B "$sortie" >/dev/null)
paquet=$(ls "$sortie"/classification_*.deb)
dpkg-deb --field "$paquet" Depends | grep -q fonts-liberation
contenu=$(dpkg-deb --contents "$paquet")
grep -q './usr/bin/classification$' <<<"$contenu"
grep -q './usr/share/applications/io.github.classification_periodique.Classification.desktop$' <<<"$contenu"
grep -q './usr/share/icons/hicolor/256x256/apps/io.github.classification_periodique.Classification.png$' <<<"$contenu"
# The program ships without its debugging symbols.
dpkg-deb --extract "$paquet" "$sortie/contenu"
file --brief "$sortie/contenu/usr/bin/classification" | grep -q ', stripped'
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$paquet" >/dev/null
test -x /usr/bin/classification
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    env -u QT_QPA_PLATFORM /usr/bin/classification &
    xdotool search --sync --onlyvisible --name "^Classification périodique des éléments$" >/dev/null
    kill $!' &
attente=$!
( sleep 60; kill $attente 2>/dev/null ) &
wait $attente
echo "1 passed, 0 failed"
