#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started again and again on an X server that resets whenever
# its last client leaves (a bare Xvfb, as xvfb-run starts it): each start
# either shows the title window (and is then ended with SIGTERM, which
# makes the server reset again) or ends by itself with exit code 1 and one
# line that says why. None aborts, none dumps a core, none hangs. A start
# comes right after the previous one left, so most of them meet a server
# that is resetting.
#
#   resetting-display.sh PROGRAM [STARTS]   (starts its own X server)
set -uo pipefail

program=$1
starts=${2:-200}
source "$(dirname "$0")/xwindow.sh"

work=$(mktemp -d)
mkfifo "$work/display"
# No -noreset: the reset is what is under test.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
cleanup() {
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
number=""
read -r -t 30 number <"$work/display" || true
[[ -n "$number" ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

# What a start that cannot reach the display may say, and nothing else.
refusal='^Mnemora needs a graphical desktop \(X11 or Wayland\) to show its windows, and (none was found|could not connect to the X display ".*")\.$'

shown=0
refused=0
began=$SECONDS
for ((i = 1; i <= starts; i++)); do
    "$program" 2>"$work/err" &
    program_pid=$!
    # Waits for the title window, or for the program to end. The watcher is
    # a client of the server too, and a reset can turn it away: it is then
    # started again.
    while :; do
        timeout 60 xdotool search --sync --onlyvisible --name '^Mnemora$' >/dev/null 2>&1 &
        watch=$!
        wait -n -p ended "$program_pid" "$watch"
        status=$?
        if [[ $ended == "$program_pid" ]]; then
            kill "$watch" 2>/dev/null
            wait "$watch" 2>/dev/null
            break
        fi
        ((status == 0)) && break
        ((status == 124)) && fail "start $i: neither shown nor ended within 60 s"
    done
    if [[ $ended == "$watch" ]]; then
        kill -TERM "$program_pid"
        wait "$program_pid"
        status=$?
        # 143: ended by the SIGTERM. Anything else ended it before.
        ((status == 143)) || fail "start $i: the shown program ended with $status: $(cat "$work/err")"
        ((shown++))
    else
        ((status == 1)) || fail "start $i: exit status $status (134 is an abort): $(cat "$work/err")"
        lines=$(wc -l <"$work/err")
        ((lines == 1)) && grep -Eq "$refusal" "$work/err" \
            || fail "start $i: exit status 1 with this on standard error: $(cat "$work/err")"
        ((refused++))
    fi
    program_pid=""
done
echo "$starts starts in $((SECONDS - began)) s: $shown showed the title window," \
    "$refused said that the display could not be reached and ended with 1"
