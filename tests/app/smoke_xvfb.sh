#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# Starts the real program on a virtual X server, waits for the main menu
# and saves a screenshot of it.
# usage: smoke_xvfb.sh PROGRAM SCREENSHOT.png
set -euo pipefail
program="$1"
shot="$2"
mkdir -p "$(dirname "$shot")"
# a data folder (and, where none is given, a runtime folder) of this run only
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
title='KARUBO  TUMAL  4.0  Multiplizieren und Dividieren lernen und üben'

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$program" "$shot" "$title" <<'INNER'
set -euo pipefail
program="$1"; shot="$2"; title="$3"
unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# xdotool's search matches the title in the system language's character set
# (under C the "ü" is lost): it looks for the title's plain start, and the
# whole title is compared byte for byte.
found=""
for _ in $(seq 100); do
    for w in $(xdotool search --name '^KARUBO  TUMAL' 2>/dev/null || true); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$title" ] && { found=$w; break; }
    done
    [ -n "$found" ] && break
    kill -0 $pid 2>/dev/null || { echo "the program ended before its window appeared"; exit 1; }
    sleep 0.1
done
[ -n "$found" ] || { echo "no window titled '$title'"; exit 1; }
sleep 0.5   # let the window paint
import -window root "$shot"
echo "main menu shown; screenshot in $shot"
INNER
