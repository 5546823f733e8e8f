#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A whole game played by ear with the real screen reader: Orca, speaking
# through speech-dispatcher and eSpeak NG into a private PulseAudio server
# whose only output is a null sink, with the program in a real X window
# under openbox, in a D-Bus session and accessibility bus of their own.
# orca_player.py types the keys and listens to what Orca says, read from
# Orca's debug log.
#
#   orca.sh PROGRAM OUTPUT_DIR [LOCALE CATALOGUE]
#
# With LOCALE (de_DE.UTF-8) the program runs as on a desktop in that
# language (LANG alone), and Orca speaks with eSpeak NG's voice for it; the
# player then hears the program's words as CATALOGUE gives them.
#
# Exit code 77 (a skip) only where Orca cannot start on this machine.
set -euo pipefail

program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
# The Debian Python, which has Orca's own modules and pyatspi.
python=/usr/bin/python3

source "$here/../e2e/xwindow.sh"
need() { command -v "$1" >/dev/null 2>&1 || fail "$1 is missing: install the package $2"; }
skip() { echo "SKIP: $*" >&2; exit 77; }

if [[ -z "${MNEMORA_ORCA_INNER:-}" ]]; then
    need Xvfb xvfb
    need openbox openbox
    need dbus-run-session dbus
    need dbus-send dbus
    need xdotool xdotool
    need import imagemagick
    need convert imagemagick
    need pulseaudio pulseaudio
    need orca orca
    need speech-dispatcher speech-dispatcher
    need espeak-ng espeak-ng
    [[ -e /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] \
        || fail "speech-dispatcher's eSpeak NG module is missing: install the package speech-dispatcher-espeak-ng"
    [[ -x $launcher ]] || fail "$launcher is missing: install the package at-spi2-core"
    [[ -x $registry ]] || fail "$registry is missing: install the package at-spi2-core"
    rm -rf "$out"
    mkdir -p "$out"

    start_x 1024x768 openbox
    tmp=$(mktemp -d)
    trap 'stop_x; rm -rf "$tmp"' EXIT

    # Everything Orca, speech-dispatcher and PulseAudio keep for a user
    # stays in this run's folder: a fresh user with Orca's defaults (the
    # desktop keyboard layout, keys echoed).
    export HOME=$tmp XDG_RUNTIME_DIR=$tmp/runtime XDG_CONFIG_HOME=$tmp/config \
        XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset PULSE_SERVER
    set +e
    MNEMORA_ORCA_INNER=1 dbus-run-session -- "$0" "$@"
    status=$?
    set -e
    exit $status
fi

# Inside the session. Each helper started here is ended by its id when the
# script ends; one that is still there after 5 s (Orca may be) is killed.
pids=()
cleanup() {
    local pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [[ -s $pidfile ]] && pids+=("$(cat "$pidfile")")
    ((${#pids[@]})) || return 0
    kill "${pids[@]}" 2>/dev/null || true
    all_gone() {
        local pid
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && return 1; done
        return 0
    }
    limit=5 poll all_gone || kill -9 "${pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

"$launcher" --launch-immediately --a11y=1 >"$out/bus-launcher.log" 2>&1 &
pids+=($!)
bus_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
poll bus_address || { cat "$out/bus-launcher.log" >&2; skip "the accessibility bus ($launcher) does not start here"; }
"$registry" --use-gnome-session=false >"$out/registryd.log" 2>&1 &
pids+=($!)

# The sound server that speech-dispatcher speaks into.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-level=error \
    --load="module-null-sink sink_name=speech" --load=module-native-protocol-unix \
    2>"$out/pulse.log" &
pids+=($!)
poll test -S "$XDG_RUNTIME_DIR/pulse/native" || { cat "$out/pulse.log" >&2; skip "PulseAudio does not start here"; }

# In another language, the desktop's locale is that language's (LANG
# alone), which Orca takes its voice from; its own words stay English
# (LC_MESSAGES), as the player expects them. The locale is compiled for
# this run (speech-dispatcher refuses to start in one the C library lacks).
if [[ -n ${3:-} ]]; then
    command -v localedef >/dev/null || fail "localedef is missing: install the package locales"
    mkdir -p "$HOME/locale"
    localedef -i "${3%%.*}" -f "${3#*.}" "$HOME/locale/$3" 2>"$out/localedef.log" \
        || { cat "$out/localedef.log" >&2; fail "the locale $3 cannot be made: install the package locales"; }
    unset LANGUAGE LC_ALL
    export LOCPATH=$HOME/locale LANG=$3 LC_MESSAGES=C.UTF-8
fi

# Orca, which starts speech-dispatcher itself; it is up once it has said so.
"$python" "$here/run_orca.py" -u "$HOME/orca" --debug-file="$out/orca-debug.log" >"$out/orca.log" 2>&1 &
orca_pid=$!
pids+=($orca_pid)
orca_on() { grep -q "SPEECH OUTPUT: 'Screen reader on" "$out/orca-debug.log" 2>/dev/null || ! kill -0 "$orca_pid" 2>/dev/null; }
limit=60 poll orca_on || true
if ! grep -q "SPEECH OUTPUT: 'Screen reader on" "$out/orca-debug.log" 2>/dev/null; then
    tail -n 20 "$out/orca.log" "$out/orca-debug.log" >&2 2>/dev/null || true
    skip "Orca does not start here (it never said \"Screen reader on\")"
fi
echo "Orca $(orca --version 2>/dev/null | head -n 1) speaks"

unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [[ -n ${3:-} ]]; then
    unset LC_MESSAGES
    export MNEMORA_ORCA_CATALOGUE=$4
fi
"$python" "$here/orca_player.py" "$program" "$out"
