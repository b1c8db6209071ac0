#!/usr/bin/env bash
# Sets up KARUBO TUMAL 4.0 on Debian 12 (packages, build) and runs the whole
# test suite: once normally, once with AddressSanitizer and
# UndefinedBehaviorSanitizer.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
source "$TUMAL_ROOT/scripts/test-services.sh"
start_test_services

jobs=$(nproc)
build_tree "$TUMAL_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$TUMAL_ROOT/build" --output-on-failure -j "$jobs"

build_tree "$TUMAL_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTUMAL_SANITIZE=ON
# intercept_strndup=0: libxkbcommon-x11 (under Qt's xcb platform) reads past
# a reply with strndup, a fault of that library that would stop the Xvfb tests.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_strndup=0" \
LSAN_OPTIONS="suppressions=$TUMAL_ROOT/tests/sanitizer/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$TUMAL_ROOT/tests/sanitizer/ubsan.supp" \
    ctest --test-dir "$TUMAL_ROOT/build-asan" --output-on-failure -j "$jobs" -LE nosan
