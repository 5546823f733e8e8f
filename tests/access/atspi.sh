#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a screen reader meets it: under its own X server, with its
# own D-Bus session and accessibility bus, read and played through AT-SPI by
# screenreader.py, a client written with pyatspi.
#
#   atspi.sh PROGRAM OUTPUT_DIR [CLIENT [wayland|openbox]]
#
# CLIENT is another pyatspi client in this folder (pausequery.py); with
# "wayland" the program runs on Wayland under a weston of its own nested in
# the X server, which takes the keys the client types; with "openbox", on
# X11 under openbox.
#
# Exit code 77 (a skip) only where this machine cannot start the bus.
set -euo pipefail

program=$1
out=$2
client=${3:-screenreader.py}
platform=${4:-x11}
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
# The Debian Python, which has the packaged pyatspi, whatever python3 comes
# first on the PATH.
python=/usr/bin/python3

source "$here/../e2e/xwindow.sh"
need() { command -v "$1" >/dev/null 2>&1 || fail "$1 is missing: install the package $2"; }

if [[ -z "${MNEMORA_ACCESS_INNER:-}" ]]; then
    need Xvfb xvfb
    need dbus-run-session dbus
    need dbus-send dbus
    need import imagemagick
    need convert imagemagick
    need xdotool xdotool
    [[ -x $launcher ]] || fail "$launcher is missing: install the package at-spi2-core"
    [[ -x $python ]] || fail "$python is missing: install the package python3"
    "$python" -c 'import pyatspi' 2>/dev/null \
        || fail "$python cannot import pyatspi: install the packages python3-pyatspi and gir1.2-atspi-2.0"
    mkdir -p "$out"

    # An X server of our own, on a display number it picks itself.
    if [[ $platform == openbox ]]; then
        start_x 1024x800 openbox
    else
        start_x 1024x800
    fi
    tmp=$(mktemp -d)
    trap 'stop_x; rm -rf "$tmp"' EXIT

    # A D-Bus session of our own, ended with this script, with a runtime
    # folder of its own for the sockets of the buses.
    export XDG_RUNTIME_DIR=$tmp/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    set +e
    MNEMORA_ACCESS_INNER=1 dbus-run-session -- "$0" "$@"
    status=$?
    set -e
    exit $status
fi

# Inside the session: the accessibility bus, found as screen readers find it.
"$launcher" --launch-immediately --a11y=1 >"$out/bus-launcher.log" 2>&1 &
launcher_pid=$!
trap 'kill $launcher_pid 2>/dev/null || true' EXIT
bus_address() {
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ' || true)
    [[ -n $address ]]
}
if ! poll bus_address; then
    echo "SKIP: this machine cannot start the accessibility bus ($launcher):" >&2
    cat "$out/bus-launcher.log" >&2
    exit 77
fi
echo "accessibility bus at $address"

unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [[ $platform == wayland ]]; then
    weston --backend=x11-backend.so --width=1024 --height=768 --socket=mnemora-access \
        --idle-time=0 --log="$out/weston.log" &
    weston_pid=$!
    trap 'kill $launcher_pid $weston_pid 2>/dev/null || true' EXIT
    weston_up() { [[ -S "$XDG_RUNTIME_DIR/mnemora-access" ]] && xwininfo -root -children | grep -q '"'; }
    until_true "weston did not start" weston_up
    # Keys go to the window under the pointer: weston's, which it enters
    # from outside, from a strip of the screen that weston leaves free.
    xdotool mousemove 1020 790
    xdotool mousemove 1020 764
    export WAYLAND_DISPLAY=mnemora-access QT_QPA_PLATFORM=wayland
fi
"$python" "$here/$client" "$program" "$out"
