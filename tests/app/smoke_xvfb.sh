#!/usr/bin/env bash
# Starts the real program on a virtual X server, waits for the main menu
# and saves a screenshot of it.
# usage: smoke_xvfb.sh PROGRAM SCREENSHOT.png
set -euo pipefail
program="$1"
shot="$2"
mkdir -p "$(dirname "$shot")"
export XDG_DATA_HOME="$(mktemp -d)"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
title='KARUBO  TUMAL  4.0  Multiplizieren und Dividieren lernen und üben'

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$program" "$shot" "$title" <<'INNER'
set -euo pipefail
program="$1"; shot="$2"; title="$3"
unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
found=""
for _ in $(seq 100); do
    found=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && break
    kill -0 $pid 2>/dev/null || { echo "the program ended before its window appeared"; exit 1; }
    sleep 0.1
done
[ -n "$found" ] || { echo "no window titled '$title'"; exit 1; }
sleep 0.5   # let the window paint
import -window root "$shot"
name=$(xdotool getwindowname "$found")
[ "$name" = "$title" ] || { echo "window title is '$name'"; exit 1; }
echo "main menu shown; screenshot in $shot"
INNER
