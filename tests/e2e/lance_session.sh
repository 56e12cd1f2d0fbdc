#!/usr/bin/env bash
# A pupil's session with the installed program on a real X server: installs
# the build into a fresh folder, starts a 1024 x 768 Xvfb with the openbox
# window manager, a session bus and the accessibility bus, and lets
# session_eleve.py drive the program with real pointer moves and keys.
# The second argument is the test's time in seconds: the window manager may
# take half of it on a loaded machine.
set -euo pipefail
construction=$1
delai=$2
ici=$(cd "$(dirname "$0")" && pwd)
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
cmake --install "$construction" --prefix "$prefixe" >/dev/null
captures="$construction/e2e"
mkdir -p "$captures"

interieur=$(cat <<INTERIEUR
set -euo pipefail
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
"$ici/../../tools/gestionnaire-fenetres" $((delai / 2))
/usr/bin/python3 "$ici/session_eleve.py" "$prefixe/bin/classification" "$captures"
INTERIEUR
)
xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c "$interieur" 2> >(grep -v -E 'dbus-daemon|Openbox-Message|XDG_RUNTIME_DIR' >&2)
