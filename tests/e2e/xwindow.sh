# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# Shell functions for driving the program in a real X window with xdotool
# and reading back what the screen shows. Sourced by the end-to-end tests
# and by scripts/screenshots. Every wait is on a condition (a window
# mapped, a pixel changed, a process ended), checked until a time limit.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs "$@" until it succeeds, every 50 ms, for at most $limit seconds
# (default 60) of wall time; returns 1 when it never does. The limit is
# there for a hang only: a machine loaded with other work takes its time.
# A wait with a second way out (a process that ends meanwhile) makes that
# part of "$@".
poll() { # command...
    local deadline=$((SECONDS + ${limit:-60}))
    until "$@"; do
        (( SECONDS < deadline )) || return 1
        sleep 0.05
    done
}

# As poll, failing with $what when "$@" never succeeds.
until_true() { # what command...
    local what=$1; shift
    poll "$@" || fail "$what"
}

# Starts an X server of its own on a free display (Xvfb -displayfd) with one
# screen of the given size, and with "openbox" or "kwin" a window manager on
# it.
# Exports DISPLAY. Both end when the shell exits. The server does not reset
# when its last client leaves, as a desktop's never does: a client that came
# during a reset could be turned away.
start_x() { # WIDTHxHEIGHT [openbox|kwin]
    x_dir=$(mktemp -d)
    mkfifo "$x_dir/display"
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp 3>"$x_dir/display" 2>"$x_dir/xvfb.log" &
    xvfb_pid=$!
    trap stop_x EXIT
    local number=""
    read -r -t 30 number <"$x_dir/display" || true
    [[ -n "$number" ]] || { cat "$x_dir/xvfb.log" >&2; fail "Xvfb did not start"; }
    export DISPLAY=":$number"
    case ${2:-} in
    openbox) start_openbox ;;
    kwin) start_kwin ;;
    esac
}

# Starts openbox and waits until it manages the screen. One that ends or
# hangs on the way is started again, up to three times, its log shown.
start_openbox() {
    local attempt
    for attempt in 1 2 3; do
        openbox --sm-disable >"$x_dir/openbox.log" 2>&1 &
        wm_pid=$!
        poll wm_running_or_gone || true
        wm_running && return 0
        echo "openbox did not start (attempt $attempt); its log:" >&2
        cat "$x_dir/openbox.log" >&2
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=""
    done
    fail "openbox did not start"
}

# Starts KWin on X11, as a Plasma session has it, with its Breeze frames. It
# runs in a D-Bus session of its own whose environment holds DISPLAY (its
# shortcuts daemon, started by the bus, aborts without it), and in a process
# group of its own: stop_x ends that group, the bus and the daemons it
# started among it, so that nothing is left behind.
start_kwin() {
    command -v kwin_x11 >/dev/null || fail "kwin_x11 is missing: install the package kwin-x11"
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing: install the package dbus"
    kwin_log=${kwin_log:-$x_dir/kwin.log}
    setsid dbus-run-session -- kwin_x11 >"$kwin_log" 2>&1 &
    wm_pid=$!
    wm_group=$!
    poll wm_running_or_gone || true
    wm_running || { cat "$kwin_log" >&2; fail "kwin_x11 did not start"; }
}

wm_running() { timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_running_or_gone() { wm_running || ! kill -0 "$wm_pid" 2>/dev/null; }

stop_x() {
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null
    [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null
    [[ -n "${wm_group:-}" ]] && kill -- -"$wm_group" 2>/dev/null
    [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    [[ -n "${x_dir:-}" ]] && rm -rf "$x_dir"
}

# The colour of pixel (x, y) of a picture, as "r,g,b".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

expect_pixel() { # picture x y colour what
    local seen
    seen=$(pixel "$1" "$2" "$3")
    [[ "$seen" == "$4" ]] || fail "$5: pixel ($2, $3) is $seen, expected $4"
}

# How many colours a picture holds, or the part of it that the convert
# options after it cut out (-crop WxH+X+Y +repage).
colours() { # picture [option...]
    local picture=$1; shift
    convert "$picture" "$@" -format '%k' info:
}

# Waits for a shown window whose title matches, and prints its id.
window() {
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -n 1) \
        || fail "no window named '$1'"
    [[ -n "$id" ]] || fail "no window named '$1'"
    echo "$id"
}

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not_shown() { ! shown "$1"; }
gone() { until_true "window '$1' is still shown" not_shown "$1"; }

# How many windows of the program are shown (its menus among them).
shown_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
more_windows_than() { (( $(shown_windows) > $1 )); }

# Opens a menu of the window with its Alt key and waits until it is shown.
open_menu() { # window alt+letter
    local before; before=$(shown_windows)
    press "$1" "$2"
    until_true "the menu of $2 did not open" more_windows_than "$before"
}

focus() {
    if wm_running; then
        xdotool windowactivate --sync "$1"
    else
        xdotool windowfocus --sync "$1"
    fi
}

press() { # window key
    focus "$1"
    xdotool key "$2"
}

# Captures a window to a picture once its pixel (x, y) is no longer
# `colour` (the window has been painted), or is `colour` with "=".
capture_when() { # window picture x y [=]colour
    local id=$1 out=$2 x=$3 y=$4 want=$5
    painted() {
        import -window "$id" "$out" 2>/dev/null || return 1
        local seen; seen=$(pixel "$out" "$x" "$y")
        if [[ "$want" == =* ]]; then [[ "$seen" == "${want#=}" ]]; else [[ "$seen" != "$want" ]]; fi
    }
    until_true "window $id: pixel ($x, $y) did not become ${want}" painted
}

# Captures a window to a picture once it holds more than COUNT colours, or
# the part of it that the convert options cut out does: a window not yet
# painted is one colour, text and pictures bring many.
capture_painted() { # window picture count [option...]
    colourful() {
        import -window "$1" "$2" 2>/dev/null && (( $(colours "$2" "${@:4}") > $3 ))
    }
    until_true "window $1 was not painted" colourful "$@"
}

# Captures the title window to a picture once the title picture is there:
# a patch of it has the many shades of the marble.
capture_title() { # window picture
    capture_painted "$1" "$2" 200 -crop 100x100+200+120 +repage
}

# The row of a capture of the game window where its client area starts,
# below the menu bar: one bevel row above the top row of the green score
# bar. Prints nothing and returns 1 when no green is in the first 81 rows.
board_top() { # picture
    local y
    for y in $(seq 0 80); do
        if [[ $(pixel "$1" 300 "$y") == "0,128,0" ]]; then echo $((y - 1)); return 0; fi
    done
    return 1
}

# The client area of a window: "x y width height" on the screen.
client() {
    local info; info=$(xwininfo -id "$1")
    echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")" \
         "$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")" \
         "$(sed -n 's/.*Width: *//p' <<<"$info")" \
         "$(sed -n 's/.*Height: *//p' <<<"$info")"
}

# The frame the window manager draws around it, the window itself where
# there is none: "x y width height".
frame() {
    local x y w h l=0 r=0 t=0 b=0 ext
    read -r x y w h <<<"$(client "$1")"
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n "$ext" ]] && IFS=, read -r l r t b <<<"$ext"
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Whether the program has ended; its exit code is then in $program_code.
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_program_end() {
    until_true "the program did not end" program_ended
    program_code=0
    wait "$program_pid" || program_code=$?
    program_pid=""
}
