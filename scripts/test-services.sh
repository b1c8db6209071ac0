# The tests' own printer and sound server, private to one run of test.sh:
# a cupsd with its own configuration and socket, whose queue "PDF" writes PDF
# files with cups-pdf into the run folder, and a PulseAudio with its own
# socket and a null sink "tumal" (sound is recorded from its monitor). The
# machine's own print and sound servers are neither used nor changed.
# Sourced by test.sh after scripts/common.sh; everything lives in $TUMAL_RUN.
#
# What the tests get (always, so that no test reaches the machine's servers):
#   CUPS_SERVER, PULSE_SERVER   the private servers' sockets
# and when the server answers:
#   TUMAL_TEST_PRINTER          the queue name ("PDF")
#   TUMAL_TEST_PDF_DIR   the folder cups-pdf writes the PDF files into
#   TUMAL_TEST_AUDIO=1
# For the summary: TUMAL_PRINTER_EXPECTED / TUMAL_AUDIO_EXPECTED are "yes"
# where this machine allows the real part, TUMAL_SERVICE_NOTES says why a
# service is missing.

TUMAL_PRINTER_EXPECTED=no
TUMAL_AUDIO_EXPECTED=no
TUMAL_SERVICE_NOTES=()
TUMAL_PULSE_PID=""
TUMAL_CUPSD_JOB=""

# find_program NAME: its path, also from the system folders that are not on
# a normal user's PATH.
find_program() {
    local d
    command -v "$1" 2>/dev/null && return 0
    for d in /usr/sbin /sbin /usr/local/sbin; do
        [ -x "$d/$1" ] && { echo "$d/$1"; return 0; }
    done
    return 1
}

# Root without asking: as root, or through password-less sudo.
can_be_root() {
    [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null
}
root_run() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

service_note() {
    TUMAL_SERVICE_NOTES+=("$1")
    echo "test services: $1" >&2
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds.
wait_until() {
    local tenths=$(($1 * 10)); shift
    local i
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_test_services() {
    start_test_audio
    start_test_printer
}

start_test_audio() {
    local dir="$TUMAL_RUN/pulse"
    export PULSE_SERVER="unix:$dir/native"
    # a sound client writes the server's cookie; this one stays in the run
    export PULSE_COOKIE="$dir/cookie"
    unset TUMAL_TEST_AUDIO
    local pulseaudio
    if ! pulseaudio=$(find_program pulseaudio); then
        service_note "no test sound: pulseaudio is not installed"
        return 0
    fi
    TUMAL_AUDIO_EXPECTED=yes
    mkdir -p "$dir/home" "$dir/runtime"
    chmod 700 "$dir" "$dir/runtime"
    # No default script (-n): only the socket and the null sink; home,
    # configuration and runtime folders of its own, so nothing of a running
    # desktop server is read or changed.
    env -u PULSE_SERVER HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" \
        XDG_RUNTIME_DIR="$dir/runtime" \
        "$pulseaudio" -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --realtime=no --high-priority=no --log-target="file:$dir/pulseaudio.log" \
        -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1 auth-cookie-enabled=0" \
        -L "module-null-sink sink_name=tumal" </dev/null >/dev/null 2>&1 &
    TUMAL_PULSE_PID=$!
    if wait_until 10 pactl info && pactl list short sinks 2>/dev/null | grep -q '\btumal\b'; then
        export TUMAL_TEST_AUDIO=1
    else
        service_note "no test sound: the private PulseAudio did not answer ($(tail -n 3 "$dir/pulseaudio.log" 2>/dev/null | tr '\n' ' '))"
    fi
}

start_test_printer() {
    local dir="$TUMAL_RUN/cups"
    export CUPS_SERVER="$dir/cups.sock"
    unset TUMAL_TEST_PRINTER TUMAL_TEST_PDF_DIR
    local cupsd unshare lpadmin
    local backend=/usr/lib/cups/backend/cups-pdf
    local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    if ! cupsd=$(find_program cupsd); then
        service_note "no test printer: cupsd is not installed"
        return 0
    fi
    if ! [ -e "$backend" ] || ! [ -e "$ppd" ] || ! [ -e /etc/cups/cups-pdf.conf ]; then
        service_note "no test printer: cups-pdf (printer-driver-cups-pdf) is not installed"
        return 0
    fi
    if ! lpadmin=$(find_program lpadmin); then
        service_note "no test printer: lpadmin (cups-client) is not installed"
        return 0
    fi
    if ! unshare=$(find_program unshare); then
        service_note "no test printer: unshare (util-linux) is not installed"
        return 0
    fi
    if ! can_be_root; then
        service_note "no test printer: cupsd and cups-pdf need root (run as root or with password-less sudo)"
        return 0
    fi
    TUMAL_PRINTER_EXPECTED=yes

    mkdir -p "$dir/conf" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" \
        "$dir/pdf-spool" "$dir/gs-tmp" "$TUMAL_RUN/pdf"
    # cupsd runs the filters as "lp": they must reach the spool folder.
    chmod 711 "$TUMAL_RUN" "$dir"
    chmod 1777 "$dir/gs-tmp"
    cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
Browsing Off
WebInterface No
LogLevel warn
MaxLogSize 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
SystemGroup root
EOF
    # cups-pdf reads only /etc/cups/cups-pdf.conf: the private cupsd gets a
    # mount namespace of its own in which this file lies over it.
    cat >"$dir/cups-pdf.conf" <<EOF
Out $TUMAL_RUN/pdf
AnonDirName $TUMAL_RUN/pdf
Spool $dir/pdf-spool
Log $dir/log
GSTmp $dir/gs-tmp
Grp $(id -gn)
UserUMask 0022
DecodeHexStrings 1
EOF
    # cupsd runs as root and expects its files to be root's (so do security
    # profiles that confine it).
    [ "$(id -u)" -eq 0 ] || root_run chown -R 0:0 "$dir"
    # shellcheck disable=SC2016
    root_run "$unshare" --mount --propagation private sh -c \
        'mount --bind "$1" /etc/cups/cups-pdf.conf || exit 1
         echo $$ >"$2"
         exec "$3" -f -c "$4" -s "$5"' tumal-cupsd \
        "$dir/cups-pdf.conf" "$dir/cupsd.pid" "$cupsd" "$dir/conf/cupsd.conf" "$dir/conf/cups-files.conf" \
        </dev/null >"$TUMAL_RUN/cupsd.out" 2>&1 &
    TUMAL_CUPSD_JOB=$!
    if ! wait_until 15 test -S "$dir/cups.sock" || ! wait_until 10 lpstat -r; then
        service_note "no test printer: the private cupsd did not start ($(tail -n 3 "$TUMAL_RUN/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' '))"
        return 0
    fi
    if ! "$lpadmin" -p PDF -v cups-pdf:/ -P "$ppd" -E -o pdftops-renderer-default=pdftocairo >"$TUMAL_RUN/lpadmin.out" 2>&1 \
        || ! "$lpadmin" -d PDF >>"$TUMAL_RUN/lpadmin.out" 2>&1 \
        || ! lpstat -d 2>/dev/null | grep -q ': PDF$'; then
        service_note "no test printer: the queue PDF could not be set up ($(tr '\n' ' ' <"$TUMAL_RUN/lpadmin.out"))"
        return 0
    fi
    export TUMAL_TEST_PRINTER=PDF
    export TUMAL_TEST_PDF_DIR="$TUMAL_RUN/pdf"
}

# Stops what start_test_services started; safe to call more than once.
stop_test_services() {
    if [ -n "$TUMAL_PULSE_PID" ]; then
        kill "$TUMAL_PULSE_PID" 2>/dev/null || true
        wait "$TUMAL_PULSE_PID" 2>/dev/null || true
        TUMAL_PULSE_PID=""
    fi
    if [ -n "$TUMAL_CUPSD_JOB" ]; then
        local pid
        wait_until 5 test -s "$TUMAL_RUN/cups/cupsd.pid" || true
        pid=$(cat "$TUMAL_RUN/cups/cupsd.pid" 2>/dev/null || true)
        if [ -n "$pid" ]; then
            root_run kill "$pid" 2>/dev/null || true
            wait_until 10 test ! -e "/proc/$pid" || root_run kill -9 "$pid" 2>/dev/null || true
        fi
        wait "$TUMAL_CUPSD_JOB" 2>/dev/null || true
        TUMAL_CUPSD_JOB=""
    fi
}
