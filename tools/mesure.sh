#!/usr/bin/env bash
# Runs every benchmark and prints one table: the table's mode change, the
# molar-mass calculator's typing, a step of the temperature slider, a zoom
# step and entering full screen, the card, the graphs, a held arrow key on
# the card, and the program's start-up to its first painted frame and peak
# memory against a bare Qt window of the same size that paints a gradient and
# 103 labelled boxes, in interleaved runs.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/tools/dependances"
construction="$racine/build-mesure"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$construction" -j"$(nproc)" --target classification bench_tableau bench_calcul bench_temperature bench_fiche bench_graphe bench_zoom >/dev/null
g++ -std=c++20 -O2 -fPIC -I"$racine/app" "$racine/tools/mesure/fenetre_nue.cpp" "$racine/app/PremiereImage.cpp" \
    -o "$construction/fenetre_nue" $(pkg-config --cflags --libs Qt6Widgets)

resultats=$(mktemp)
cent=$(mktemp -d)
deuxCents=$(mktemp -d)
trap 'rm -rf "$resultats" "$cent" "$deuxCents"' EXIT
for banc in bench_tableau bench_calcul bench_temperature bench_fiche bench_graphe; do
    QT_QPA_PLATFORM=offscreen "$construction/tests/$banc" -median 5 2>/dev/null \
        | awk -v banc="$banc" '
            /^RESULT : / { sub(/^RESULT : [^:]*::/, ""); sub(/:$/, ""); nom = $0 }
            /msecs per iteration/ { printf "%s|%s|%s ms\n", banc, nom, $1 }' >>"$resultats"
done

# The zoom on a projector's screen; it prints its own medians.
QT_QPA_PLATFORM="offscreen:configfile=$racine/tests/ecrans/projecteur.json" "$construction/tests/bench_zoom" 2>&1 \
    | sed -n 's/^QINFO  : [^ ]* \(.*\): \([0-9.]*\) ms$/bench_zoom|\1|\2 ms/p' >>"$resultats"

# A session bus as on a desktop, where the accessibility bridge asks it at
# once rather than waiting for it to time out.
demarrages() {
    local ecran=$1
    shift
    xvfb-run -a -s "-screen 0 ${ecran}x24" dbus-run-session -- bash -c "
        '$racine/tools/gestionnaire-fenetres'
        env -u QT_QPA_PLATFORM HOME=\$(mktemp -d) /usr/bin/python3 '$racine/tools/mesure/demarrage.py' $*
    " 2>/dev/null
}
mesures=$(demarrages 1024x768 "'$construction/fenetre_nue'" "'$construction/app/classification'" 21)
read -r nueTemps nueMemoire programmeTemps programmeMemoire rapportApparie rapportProcesseur <<<"$mesures"
# The program against itself: a remembered 200 % against 100 %, where both
# fit; each zoom is a user of its own.
zooms=$(demarrages 1920x1200 "'env HOME=$cent $construction/app/classification --zoom 100'" \
    "'env HOME=$deuxCents $construction/app/classification --zoom 200'" 21)
read -r centTemps _ deuxCentsTemps _ rapportZoom _ <<<"$zooms"

printf '%-16s %-58s %s\n' "benchmark" "case" "median"
printf '%-16s %-58s %s\n' "---------" "----" "------"
while IFS='|' read -r banc cas valeur; do
    printf '%-16s %-58s %s\n' "$banc" "$cas" "$valeur"
done <"$resultats"
awk -v pa="$rapportApparie" -v pp="$rapportProcesseur" -v nt="$nueTemps" -v nm="$nueMemoire" -v pt="$programmeTemps" -v pm="$programmeMemoire" 'BEGIN {
    printf "%-16s %-58s %.0f ms (bare window %.0f ms, ratio %.2f, paired %.2f, processor time %.2f)\n", "start-up", "to the first painted frame", pt, nt, pt / nt, pa, pp
    printf "%-16s %-58s %.1f MiB (bare window %.1f MiB, ratio %.2f)\n", "memory", "peak resident set", pm, nm, pm / nm
}'
awk -v c="$centTemps" -v d="$deuxCentsTemps" -v r="$rapportZoom" 'BEGIN {
    printf "%-16s %-58s %.0f ms (100 %%: %.0f ms, paired ratio %.2f)\n", "start-up", "at 200 %, to the first painted frame", d, c, r
}'
