#!/usr/bin/env bash
# What `cmake --install` puts in place: the program, a clean desktop entry,
# clean AppStream metadata and the icon at the usual hicolor sizes.
set -euo pipefail
construction=$1
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
cmake --install "$construction" --prefix "$prefixe" >/dev/null
identifiant=io.github.classification_periodique.Classification
test -x "$prefixe/bin/classification"
desktop-file-validate --no-hints "$prefixe/share/applications/$identifiant.desktop"
appstreamcli validate --no-net --pedantic "$prefixe/share/metainfo/$identifiant.metainfo.xml" >/dev/null
for taille in 16 22 24 32 48 64 128 256; do
    icone="$prefixe/share/icons/hicolor/${taille}x${taille}/apps/$identifiant.png"
    test "$(identify -format '%wx%h' "$icone")" = "${taille}x${taille}"
done
grep -q '<svg' "$prefixe/share/icons/hicolor/scalable/apps/$identifiant.svg"
echo "1 passed, 0 failed"
