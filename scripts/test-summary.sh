# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# Reads what one half of test.sh ran from CTest's log and keeps it for the
# summary at the end: test programs passed and failed, and every skipped test
# with its reason. A skipped real-printer, real-sound or real-share test
# counts as a failure where the machine allows the real part (see
# test-services.sh).
# Sourced by test.sh after scripts/test-services.sh.

TUMAL_SUMMARY=()
TUMAL_ANY_FAILED=no

# Skips that concern the real printer or the real sound output, by their
# test name or reason.
PRINTER_SKIP_PATTERN='printer|cups|drucker'
AUDIO_SKIP_PATTERN='audio|sound|pulse|realsound'
SHARE_SKIP_PATTERN='test share|samba|smbnetfs|TUMAL_TEST_SHARE'

# record_half_failure TITLE WHY: a half that could not run its tests.
record_half_failure() {
    TUMAL_SUMMARY+=("$1: FAILED, $2")
    TUMAL_ANY_FAILED=yes
}

# record_half TITLE CTEST_LOG CTEST_STATUS
record_half() {
    local title="$1" log="$2" status="$3"
    if [ ! -s "$log" ]; then
        record_half_failure "$title" "no test ran (ctest ended with status $status)"
        return 0
    fi
    # One line per test program ("P name" / "F name") and per skipped test
    # ("S name: reason"); QtTest prints "SKIP   : tst_x::f() reason".
    local results
    results=$(awk '
        /^[0-9]+\/[0-9]+ Testing: / { name = $3 }
        /^SKIP   : / { print "S " substr($0, 10) }
        /^Test Passed\./ { print "P " name }
        /^Test Failed\./ { print "F " name }
    ' "$log")
    local passed failed skipped
    passed=$(grep -c '^P ' <<<"$results" || true)
    failed=$(grep -c '^F ' <<<"$results" || true)
    skipped=$(grep -c '^S ' <<<"$results" || true)
    local bad=no
    [ "$failed" -eq 0 ] && [ "$status" -eq 0 ] || bad=yes
    local lines=()
    local line what
    while IFS= read -r line; do
        case "$line" in
            "F "*) lines+=("    failed:  ${line#F }") ;;
            "S "*)
                what="${line#S }"
                if [ "$TUMAL_PRINTER_EXPECTED" = yes ] && grep -qiE "$PRINTER_SKIP_PATTERN" <<<"$what"; then
                    lines+=("    skipped: $what  <- FAILS the run: this machine can print for real")
                    bad=yes
                elif [ "$TUMAL_AUDIO_EXPECTED" = yes ] && grep -qiE "$AUDIO_SKIP_PATTERN" <<<"$what"; then
                    lines+=("    skipped: $what  <- FAILS the run: this machine can play sound for real")
                    bad=yes
                elif [ "$TUMAL_SHARE_EXPECTED" = yes ] && grep -qiE "$SHARE_SKIP_PATTERN" <<<"$what"; then
                    lines+=("    skipped: $what  <- FAILS the run: this machine can serve a Samba share for real")
                    bad=yes
                else
                    lines+=("    skipped: $what")
                fi ;;
        esac
    done <<<"$results"
    if [ "$failed" -eq 0 ] && [ "$status" -ne 0 ]; then
        lines+=("    ctest ended with status $status")
    fi
    local verdict=passed
    [ "$bad" = no ] || { verdict=FAILED; TUMAL_ANY_FAILED=yes; }
    TUMAL_SUMMARY+=("$title: $verdict (test programs: $passed passed, $failed failed; skipped tests: $skipped)")
    TUMAL_SUMMARY+=("${lines[@]}")
}

# Prints the summary; true when every half passed.
print_summary() {
    echo
    echo "==================== test summary ===================="
    local note
    for note in "${TUMAL_SERVICE_NOTES[@]}"; do
        echo "test services: $note"
    done
    local line
    for line in "${TUMAL_SUMMARY[@]}"; do
        echo "$line"
    done
    if [ "$TUMAL_ANY_FAILED" = no ]; then
        echo "all tests passed"
    else
        echo "SOME TESTS FAILED"
    fi
    echo "======================================================"
    [ "$TUMAL_ANY_FAILED" = no ]
}
