#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# Builds the Debian package from the build tree, unpacks it into a throw-away
# root and starts the packaged program there on a virtual X server; checks
# the package's fields and the libraries its Depends name, its copyright,
# changelog and manual page, its desktop entry, AppStream data and icons,
# that lintian finds no error, and that packaging refuses to make a package
# without the tools that name its libraries.
# usage: deb_package.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "deb_package: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(compgen -G "$work/out/karubo-tumal_*_*.deb" | head -n 1)
[ -n "$deb" ] || fail "no .deb made"

[ "$(dpkg-deb -f "$deb" Package)" = karubo-tumal ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries come from dpkg-shlibdeps (the program, and the modules:
# sound, music, pictures, chart); the rest is named in cmake/Packaging.cmake.
for need in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libqt6charts6 libfluidsynth3 libpulse0 \
            libsndfile1 timgm6mb-soundfont fonts-liberation2 qt6-qpa-plugins \
            qt6-base-abi; do
    [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need: $depends"
done
[[ "$(dpkg-deb -f "$deb" Description)" == *"Einmaleins"* ]] || fail "German description"

root="$work/root"
dpkg-deb -x "$deb" "$root"
app="$root/usr/share/applications/org.karubotumal.tumal.desktop"
meta="$root/usr/share/metainfo/org.karubotumal.tumal.metainfo.xml"
for f in usr/bin/karubo-tumal usr/lib/karubo-tumal/tumal_midi.so usr/lib/karubo-tumal/tumal_sound.so \
         usr/lib/karubo-tumal/tumal_svg.so usr/lib/karubo-tumal/tumal_charts.so usr/lib/karubo-tumal/tumal_printer.so usr/share/karubo-tumal/elefant.txt \
         usr/share/karubo-tumal/tada.wav usr/share/karubo-tumal/enterrag.mid \
         usr/share/icons/hicolor/scalable/apps/karubo-tumal.svg; do
    [ -e "$root/$f" ] || fail "not in the package: $f"
done
for size in 16 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/karubo-tumal.png"
    [ -s "$png" ] || fail "no ${size}px icon"
    [[ "$(file -b "$png")" == *"$size x $size"* ]] || fail "${size}px icon has the wrong size"
done
desktop-file-validate "$app"
appstreamcli validate --pedantic --no-net "$meta" >"$work/as.log" 2>&1 || { cat "$work/as.log"; fail "AppStream data"; }
# The copyright in Debian's machine-readable form, under the licence the
# AppStream data declares; the changelog and the manual page.
doc="$root/usr/share/doc/karubo-tumal"
[ -f "$doc/copyright" ] || fail "no /usr/share/doc/karubo-tumal/copyright"
[ "$(head -n 1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "copyright is not in the machine-readable format"
licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$meta")
[ -n "$licence" ] || fail "no project_license in the AppStream data"
grep -qx "License: $licence" "$doc/copyright" || fail "copyright does not name the licence $licence"
[ "$(grep -c '^License: ' "$doc/copyright")" -ge 2 ] || fail "copyright lacks the licence's text paragraph"
gzip -t "$doc/changelog.gz" || fail "changelog.gz"
zcat "$root/usr/share/man/man1/karubo-tumal.1.gz" | grep -q '^\.TH KARUBO-TUMAL 1' || fail "no manual page"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian finds errors"; }

# Without `file` or dpkg-shlibdeps the packaging refuses, with a clear
# reason, instead of making a package whose Depends lack the libraries
# (the check that cpack reads, run where neither tool can be found).
check="$(dirname "$0")/../../cmake/PackagingCheck.cmake"
cmake_bin=$(command -v cmake)
if PATH=/nonexistent "$cmake_bin" -DCPACK_GENERATOR=DEB -P "$check" >"$work/check.log" 2>&1; then
    fail "the packaging check lets a package be made without file and dpkg-shlibdeps"
fi
grep -q "file and dpkg-shlibdeps are missing" "$work/check.log" || { cat "$work/check.log"; fail "unclear refusal"; }
"$cmake_bin" -DCPACK_GENERATOR=DEB -P "$check" >"$work/check.log" 2>&1 || { cat "$work/check.log"; fail "check refuses here"; }

# Nothing of the package lies outside /usr (removing it leaves no file behind).
[ -z "$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside /usr"

# The packaged program, started from another folder, shows its main menu.
cd /
export XDG_DATA_HOME="$work/userdata"
TUMAL_QUIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=xcb timeout 60 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$root/usr/bin/karubo-tumal" >"$work/run.log" 2>&1 \
    || { cat "$work/run.log"; fail "the packaged program did not start"; }
grep -q '^shown ' "$work/run.log" || { cat "$work/run.log"; fail "no main menu"; }
echo "package $(basename "$deb") checked"
