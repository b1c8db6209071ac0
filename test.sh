#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# Sets up KARUBO TUMAL 4.0 on Debian 12 (packages, locale, build) and runs the
# whole test suite twice: normally under German system language (build/),
# and with AddressSanitizer and UndefinedBehaviorSanitizer under C
# (build-asan/). Both halves run even when the first fails; one summary at
# the end, and the exit status says whether both passed.
#
# Printing and sound go to servers of this run's own (scripts/test-services.sh).
# Nothing outside the project folder, its build folders and the run's
# temporary folder is changed; whatever was started is stopped and the
# temporary folder removed at the end, also on failure or Ctrl+C.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
ensure_locale "$TEST_LOCALE"
source "$TUMAL_ROOT/scripts/test-services.sh"
source "$TUMAL_ROOT/scripts/test-summary.sh"

TUMAL_RUN="$(mktemp -d "${TMPDIR:-/tmp}/tumal-test.XXXXXX")"
finish() {
    trap - EXIT INT TERM HUP
    stop_test_services
    # cupsd made some of the run's files as root
    rm -rf "$TUMAL_RUN" 2>/dev/null || root_run rm -rf "$TUMAL_RUN" || true
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Whatever the tests and their tools put into a temporary folder lands in
# this run's.
mkdir -p "$TUMAL_RUN/tmp"
export TMPDIR="$TUMAL_RUN/tmp"
start_test_services
# The tests get a home and user folders of the run's own: what they (and
# the libraries under them: font caches, sound client cookies, Qt's
# settings) write there never reaches the user's home.
mkdir -p "$TUMAL_RUN/home" && mkdir -m 700 "$TUMAL_RUN/runtime"
TEST_HOME=(HOME="$TUMAL_RUN/home" XDG_CONFIG_HOME="$TUMAL_RUN/home/.config"
    XDG_CACHE_HOME="$TUMAL_RUN/home/.cache" XDG_DATA_HOME="$TUMAL_RUN/home/.local/share"
    XDG_STATE_HOME="$TUMAL_RUN/home/.local/state" XDG_RUNTIME_DIR="$TUMAL_RUN/runtime")

jobs=$(nproc)

# run_half TITLE LANG BUILD_DIR CMAKE_OPTIONS... -- [VAR=VALUE...] [-- CTEST_OPTIONS...]
run_half() {
    local title="$1 run (LANG=$2)" lang="$2" dir="$3"; shift 3
    local cmake_options=() vars=() ctest_options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do cmake_options+=("$1"); shift; done
    [ $# -eq 0 ] || shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do vars+=("$1"); shift; done
    [ $# -eq 0 ] || shift
    ctest_options=("$@")

    echo "==================== $title ===================="
    if ! build_tree "$dir" "${cmake_options[@]}"; then
        record_half_failure "$title" "the build failed"
        return 0
    fi
    local log="$dir/Testing/Temporary/LastTest.log"
    rm -f "$log"
    local status=0
    env -u LANGUAGE LANG="$lang" LC_ALL="$lang" "${TEST_HOME[@]}" "${vars[@]}" \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${ctest_options[@]}" || status=$?
    record_half "$title" "$log" "$status"
}

run_half normal "$TEST_LOCALE" "$TUMAL_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# intercept_strndup=0: libxkbcommon-x11 (under Qt's xcb platform) reads past
# a reply with strndup, a fault of that library that would stop the Xvfb tests.
run_half sanitizer C "$TUMAL_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTUMAL_SANITIZE=ON -DTUMAL_BENCHMARKS=OFF -- \
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_strndup=0" \
    LSAN_OPTIONS="suppressions=$TUMAL_ROOT/tests/sanitizer/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$TUMAL_ROOT/tests/sanitizer/ubsan.supp" \
    -- -LE nosan

print_summary
