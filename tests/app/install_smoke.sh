#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# Installs the program into a fresh prefix and starts the installed binary
# from another folder: it must find its data there and show the main menu.
# usage: install_smoke.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/karubo-tumal share/applications/org.karubotumal.tumal.desktop \
         share/icons/hicolor/scalable/apps/karubo-tumal.svg \
         share/karubo-tumal/elefant.txt lib*/karubo-tumal/tumal_midi.so lib*/karubo-tumal/tumal_sound.so \
         lib*/karubo-tumal/tumal_svg.so lib*/karubo-tumal/tumal_charts.so lib*/karubo-tumal/tumal_printer.so share/karubo-tumal/tada.wav share/karubo-tumal/enterrag.mid; do
    compgen -G "$prefix/$f" >/dev/null || { echo "not installed: $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/org.karubotumal.tumal.desktop"
fi
cd /
export XDG_DATA_HOME="$prefix/userdata"
# (installed files keep their build times, so compare with a mark set now)
touch "$prefix/started"
QT_QPA_PLATFORM=offscreen TUMAL_QUIT_WHEN_SHOWN=1 "$prefix/bin/karubo-tumal"
# the program wrote nothing into its own folder
[ -z "$(find "$prefix/share/karubo-tumal" -newer "$prefix/started" -type f)" ]
echo "installed program started from $prefix"
