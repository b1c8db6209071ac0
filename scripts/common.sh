# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# Shared by start.sh and test.sh: installs what is missing from Debian's
# packages, generates the locale the tests run under and builds. Sourced,
# not run.
set -euo pipefail

TUMAL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# (file and dpkg-dev: cpack needs them for the Debian package the README installs)
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
    libpulse-dev libsndfile1-dev qt6-svg-dev libqt6svg6 qt6-charts-dev libqt6opengl6-dev
    qt6-image-formats-plugins libfluidsynth-dev
    timgm6mb-soundfont qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2
    file dpkg-dev)
TEST_PACKAGES=(xvfb xauth xdotool xclip imagemagick x11-apps pulseaudio pulseaudio-utils sox
    cups cups-client printer-driver-cups-pdf poppler-utils util-linux locales
    desktop-file-utils appstream lintian samba smbnetfs fuse3 iproute2)
# The tests run under German as well as under C: nothing may change with it.
TEST_LOCALE=de_DE.UTF-8

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# ensure_locale NAME: generates a locale such as de_DE.UTF-8 when it is
# missing (Debian's way: listed in /etc/locale.gen, then locale-gen).
ensure_locale() {
    local name="$1"
    local short="${name%%.*}.utf8"
    locale -a 2>/dev/null | grep -qix "$short" && return 0
    echo "Generating the locale $name"
    if grep -q "^# *$name UTF-8" /etc/locale.gen 2>/dev/null; then
        as_root sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
    else
        echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen
}

# build_tree DIR [cmake options...] [-- targets...]: configure once, then
# build what changed (everything, or only the targets named after --).
build_tree() {
    local dir="$1"; shift
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
    [ $# -eq 0 ] || { shift; targets=("$@"); }
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$TUMAL_ROOT" -B "$dir" -G Ninja "${options[@]}" || return 1
    fi
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" --target "${targets[@]}"
    else
        cmake --build "$dir"
    fi
}
