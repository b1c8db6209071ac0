# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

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
#   TUMAL_TEST_SHARE_A, TUMAL_TEST_SHARE_B   one folder of the private Samba
#                               share as two computers see it (two smbnetfs
#                               mounts of a smbd on the loopback of the run's
#                               own network namespace)
# For the summary: TUMAL_PRINTER_EXPECTED / TUMAL_AUDIO_EXPECTED /
# TUMAL_SHARE_EXPECTED are "yes" where this machine allows the real part,
# TUMAL_SERVICE_NOTES says why a service is missing.

TUMAL_PRINTER_EXPECTED=no
TUMAL_AUDIO_EXPECTED=no
TUMAL_SHARE_EXPECTED=no
TUMAL_SERVICE_NOTES=()
TUMAL_PULSE_PID=""
TUMAL_CUPSD_JOB=""
TUMAL_SMBD_PID=""
TUMAL_SHARE_MOUNTS=()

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
    start_test_share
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

# The class folder on a file server: a private smbd and two smbnetfs mounts
# of its share "klasse" ($TUMAL_RUN/samba/mnt-a and mnt-b). smbd listens on
# port 445 of the loopback in a network namespace of its own (unshare -n),
# so no other machine reaches it and two runs do not collide; the smbnetfs
# clients run in the same namespace. Only the network is unshared: the FUSE
# mounts lie in the machine's mount namespace, where ctest's tests reach them.
start_test_share() {
    local dir="$TUMAL_RUN/samba"
    unset TUMAL_TEST_SHARE_A TUMAL_TEST_SHARE_B
    local smbd smbnetfs unshare ip fusermount
    if ! smbd=$(find_program smbd); then
        service_note "no test share: smbd (samba) is not installed"
        return 0
    fi
    if ! smbnetfs=$(find_program smbnetfs); then
        service_note "no test share: smbnetfs is not installed"
        return 0
    fi
    if ! unshare=$(find_program unshare) || ! ip=$(find_program ip); then
        service_note "no test share: unshare (util-linux) or ip (iproute2) is not installed"
        return 0
    fi
    if ! fusermount=$(find_program fusermount3) && ! fusermount=$(find_program fusermount); then
        service_note "no test share: fusermount (fuse3) is not installed"
        return 0
    fi
    if ! can_be_root; then
        service_note "no test share: smbd in a network namespace of its own and FUSE need root (run as root or with password-less sudo)"
        return 0
    fi
    if ! [ -c /dev/fuse ]; then
        service_note "no test share: this machine has no /dev/fuse"
        return 0
    fi
    TUMAL_SHARE_EXPECTED=yes
    mkdir -p "$dir/share" "$dir/private" "$dir/lock" "$dir/state" "$dir/cache" "$dir/pid" \
        "$dir/mnt-a" "$dir/mnt-b" "$dir/home-a/.smb" "$dir/home-b/.smb"
    chmod 777 "$dir/share"
    cat >"$dir/smb.conf" <<EOF
[global]
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = 445
  private dir = $dir/private
  lock directory = $dir/lock
  state directory = $dir/state
  cache directory = $dir/cache
  pid directory = $dir/pid
  log file = $dir/smbd.log
  max log size = 0
  map to guest = Bad User
  disable netbios = yes
  load printers = no
  printcap name = /dev/null
[klasse]
  path = $dir/share
  guest ok = yes
  read only = no
  force user = root
EOF
    local side
    for side in a b; do
        # smbnetfs' own folder: its settings and an empty client smb.conf,
        # so that nothing of the machine's samba set-up is read.
        printf 'auth "guest" ""\n' >"$dir/home-$side/.smb/smbnetfs.conf"
        chmod 600 "$dir/home-$side/.smb/smbnetfs.conf"
        printf '[global]\n' >"$dir/home-$side/.smb/smb.conf"
    done
    local allow_other=""
    [ "$(id -u)" -eq 0 ] || allow_other=",allow_other"
    # smbd in a session of its own with --no-process-group: stopping it
    # ends only itself. The smbnetfs clients go into the background
    # themselves and end when their mount is unmounted.
    # shellcheck disable=SC2016
    root_run "$unshare" -n sh -c '
        "$1" link set lo up || exit 1
        setsid "$2" -F --no-process-group -s "$3" </dev/null >"$4/smbd.out" 2>&1 &
        echo $! >"$4/smbd.pid"
        for side in a b; do
            HOME="$4/home-$side" "$5" "$4/mnt-$side" -o "config=$4/home-$side/.smb/smbnetfs.conf$6" \
                >>"$4/smbnetfs.out" 2>&1 || exit 1
        done' tumal-samba "$ip" "$smbd" "$dir/smb.conf" "$dir" "$smbnetfs" "$allow_other" \
        </dev/null >"$dir/namespace.out" 2>&1
    TUMAL_SMBD_PID=$(cat "$dir/smbd.pid" 2>/dev/null || true)
    TUMAL_SHARE_MOUNTS=("$dir/mnt-a" "$dir/mnt-b")
    # A folder under the mount may be there before the server answers: wait
    # until a file written through one mount is read through the other.
    local a="$dir/mnt-a/127.0.0.1/klasse" b="$dir/mnt-b/127.0.0.1/klasse"
    # shellcheck disable=SC2016
    if ! wait_until 20 sh -c 'echo ja >"$1/probe" && [ "$(cat "$2/probe")" = ja ]' probe "$a" "$b"; then
        service_note "no test share: the private smbd or smbnetfs did not answer ($(tail -n 3 "$dir/namespace.out" "$dir/smbd.out" "$dir/smbnetfs.out" 2>/dev/null | tr '\n' ' '))"
        return 0
    fi
    rm -f "$a/probe"
    mkdir -p "$a/tests"
    export TUMAL_TEST_SHARE_A="$a/tests"
    export TUMAL_TEST_SHARE_B="$b/tests"
}

stop_test_share() {
    local m fusermount
    fusermount=$(find_program fusermount3 || find_program fusermount || true)
    for m in "${TUMAL_SHARE_MOUNTS[@]}"; do
        if grep -qs " $m " /proc/mounts; then
            root_run "$fusermount" -u "$m" 2>/dev/null || root_run umount -l "$m" 2>/dev/null || true
        fi
    done
    TUMAL_SHARE_MOUNTS=()
    if [ -n "$TUMAL_SMBD_PID" ]; then
        root_run kill "$TUMAL_SMBD_PID" 2>/dev/null || true
        wait_until 10 test ! -e "/proc/$TUMAL_SMBD_PID" || root_run kill -9 "$TUMAL_SMBD_PID" 2>/dev/null || true
        TUMAL_SMBD_PID=""
    fi
}

# Stops what start_test_services started; safe to call more than once.
stop_test_services() {
    stop_test_share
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
