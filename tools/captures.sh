#!/usr/bin/env bash
# Takes the README's screenshots: the main window in the physical-state mode,
# and the card of sodium, from the program as built, on a 1024 x 768 Xvfb.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/tools/dependances"
cmake -S "$racine" -B "$racine/build" >/dev/null
cmake --build "$racine/build" -j"$(nproc)" --target classification >/dev/null
mkdir -p "$racine/docs"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c "
    set -euo pipefail
    '$racine/tools/gestionnaire-fenetres'
    env -u QT_QPA_PLATFORM '$racine/build/app/classification' >/dev/null 2>&1 &
    principale=\$(xdotool search --sync --onlyvisible --name '^Classification périodique des éléments\$' | head -1)
    sleep 1
    eval \$(xdotool getwindowgeometry --shell \$principale)
    # Point at iron, so that the key box shows an element being read.
    xdotool mousemove --sync \$((X + 332)) \$((Y + 256)); sleep 0.5
    import -window \$principale '$racine/docs/principale.png'
    xdotool mousemove --sync \$((X + 52)) \$((Y + 208)) click 1; sleep 1
    import -window \$(xdotool getactivewindow) '$racine/docs/carte.png'
    kill %1
" 2>/dev/null
echo "docs/principale.png and docs/carte.png written"
