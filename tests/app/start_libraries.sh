#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# The program shows its main menu without the libraries that only later
# work needs: they come with the modules, loaded when first used. Starts the
# program until its main menu is painted and lists what the dynamic loader
# loaded meanwhile.
# usage: start_libraries.sh PROGRAM
set -euo pipefail
program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/config-dirs"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
QT_QPA_PLATFORM=offscreen TUMAL_QUIT_WHEN_SHOWN=0 LD_DEBUG=files LD_DEBUG_OUTPUT="$scratch/ld" \
    "$program" --fenstergroesse=100 >"$scratch/out" 2>&1
grep -q '^shown ' "$scratch/out" || { echo "the main menu was not shown:"; cat "$scratch/out"; exit 1; }
cat "$scratch"/ld.* | grep -o 'file=[^ ]*' | sort -u >"$scratch/files"
status=0
for library in libQt6PrintSupport libcups libQt6Svg libQt6Charts libQt6OpenGL libQt6Concurrent \
               libfluidsynth libpulse libsndfile tumal_; do
    if grep -q "$library" "$scratch/files"; then
        echo "loaded before the main menu was shown: $(grep "$library" "$scratch/files" | tr '\n' ' ')"
        status=1
    fi
done
[ $status -eq 0 ] && echo "none of the later libraries was loaded ($(wc -l <"$scratch/files") files)"
exit $status
