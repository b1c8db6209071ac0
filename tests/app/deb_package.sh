#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a throw-away
# root and starts the packaged program there on a virtual X server; checks
# the package's fields, its desktop entry, AppStream data and icons.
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
for need in libqt6widgets6 libqt6svg6 libfluidsynth3 timgm6mb-soundfont fonts-liberation2 qt6-qpa-plugins qt6-base-abi; do
    [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need: $depends"
done
[[ "$(dpkg-deb -f "$deb" Description)" == *"Einmaleins"* ]] || fail "German description"

root="$work/root"
dpkg-deb -x "$deb" "$root"
app="$root/usr/share/applications/org.karubotumal.tumal.desktop"
meta="$root/usr/share/metainfo/org.karubotumal.tumal.metainfo.xml"
for f in usr/bin/karubo-tumal usr/lib/karubo-tumal/tumal_midi.so usr/lib/karubo-tumal/tumal_sound.so \
         usr/lib/karubo-tumal/tumal_svg.so usr/share/karubo-tumal/elefant.txt \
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
