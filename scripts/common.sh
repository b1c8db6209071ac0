# Shared by start.sh and test.sh: installs what is missing from Debian's
# packages and builds the program. Sourced, not run.
set -euo pipefail

TUMAL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
    qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-image-formats-plugins libfluidsynth-dev
    timgm6mb-soundfont qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2)
TEST_PACKAGES=(xvfb xauth xdotool xclip imagemagick x11-apps pulseaudio pulseaudio-utils sox
    cups cups-client printer-driver-cups-pdf poppler-utils
    desktop-file-utils appstream dpkg-dev file)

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

# build_tree DIR [cmake options...]: configure once, then build what changed.
build_tree() {
    local dir="$1"; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$TUMAL_ROOT" -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir"
}
