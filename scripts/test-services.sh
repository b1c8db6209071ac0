# Starts the real services that some tests use: an audio server with a null
# sink (sound is recorded from its monitor) and a CUPS queue that prints to
# PDF. Sourced by test.sh. Tests that find a service missing skip themselves.

start_test_services() {
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/tumal-runtime-$(id -u)}"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

    # audio: a PulseAudio daemon with a null sink named "tumal"
    if command -v pulseaudio >/dev/null && ! pactl info >/dev/null 2>&1; then
        pulseaudio -D --exit-idle-time=-1 >/dev/null 2>&1 || true
        for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    fi
    if pactl info >/dev/null 2>&1; then
        pactl list short sinks 2>/dev/null | grep -q '\btumal\b' \
            || pactl load-module module-null-sink sink_name=tumal >/dev/null 2>&1 || true
        pactl set-default-sink tumal >/dev/null 2>&1 || true
        pactl unload-module module-suspend-on-idle >/dev/null 2>&1 || true
        # the tests get a runtime folder of their own; the server stays reachable
        export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
        export TUMAL_TEST_AUDIO=1
    fi

    # printing: cupsd with a default queue "PDF" that writes PDF files
    if command -v cupsd >/dev/null && { [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; }; then
        if ! lpstat -r 2>/dev/null | grep -q "is running"; then
            as_root cupsd >/dev/null 2>&1 || true
            for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
        fi
        if ! lpstat -p PDF >/dev/null 2>&1; then
            as_root lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E >/dev/null 2>&1 || true
        fi
        as_root lpadmin -d PDF >/dev/null 2>&1 || true
        as_root lpadmin -p PDF -o pdftops-renderer-default=pdftocairo >/dev/null 2>&1 || true
        lpstat -d 2>/dev/null | grep -q PDF && export TUMAL_TEST_PRINTER=PDF
    fi
}
