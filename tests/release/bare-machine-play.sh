#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run inside the bare root of bare-machine.sh: starts the installed game in
# its own X server, from an empty folder, sees its title window, and leaves
# it through Game > Exit (Alt+G, then x); the game must end with exit code 0,
# which it does only once it has found and opened its music.
#
#   bare-machine-play.sh silent   no sound server: the music plays silently
#   bare-machine-play.sh sound    a private PulseAudio server with a null
#                                 sink: the game's music must reach it
set -euo pipefail
mode=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
run=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$run"' EXIT

# Waits up to SECONDS for COMMAND to succeed.
wait_for() { # seconds command...
    local until=$((SECONDS + $1)); shift
    until "$@"; do
        (( SECONDS < until )) || return 1
        sleep 0.1
    done
}

# Xvfb picks a free display itself (others may run beside this root), and
# does not reset when its last client leaves (one that came meanwhile could
# be turned away).
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$run/display" 2>"$run/xvfb.log" &
pids+=($!)
wait_for 20 test -s "$run/display" || { cat "$run/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=:$(head -n 1 "$run/display")

# Whatever the server or the game keeps for a user stays in this run's folder.
export HOME=$run XDG_RUNTIME_DIR=$run/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [[ $mode == sound ]]; then
    # The game finds the server where every client looks for it:
    # $XDG_RUNTIME_DIR/pulse/native.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-level=error \
        --load="module-null-sink sink_name=bare" --load=module-native-protocol-unix \
        2>"$run/pulse.log" &
    pids+=($!)
    wait_for 20 test -S "$XDG_RUNTIME_DIR/pulse/native" || { cat "$run/pulse.log"; fail "PulseAudio did not start"; }
fi

mkdir "$run/empty"
(cd "$run/empty" && exec /usr/games/mnemora) 2>"$run/errors" &
game=$!
pids+=($game)
window() { win=$(xdotool search --onlyvisible --name '^Mnemora$' 2>/dev/null | tail -n 1) && [[ -n $win ]]; }
wait_for 30 window || { cat "$run/errors"; fail "no title window"; }
echo "title window shown"

if [[ $mode == sound ]]; then
    # A stream of the game's own on the server, playing.
    stream() { pactl list sink-inputs 2>/dev/null | grep -q 'application.process.binary = "mnemora"'; }
    wait_for 30 stream || { cat "$run/errors"; fail "the game's music did not reach the sound server"; }
    echo "the game plays into PulseAudio: $(pactl list short sink-inputs | wc -l) stream(s)"
fi

# Game > Exit. The menu opens once the window has the focus; repeated until
# the game has ended (a key that came too early is harmless).
gone() { ! kill -0 "$game" 2>/dev/null; }
# The open menu is a second window of the program's.
menu_open() { (( $(xdotool search --onlyvisible --class '^mnemora$' 2>/dev/null | wc -l) > 1 )); }
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key --clearmodifiers alt+g
    wait_for 2 menu_open || continue
    xdotool key x
    wait_for 3 gone && break
    xdotool key Escape Escape 2>/dev/null || true
done
gone || { cat "$run/errors"; fail "still running after Game > Exit"; }
code=0
wait "$game" || code=$?
[[ $code == 0 ]] || { cat "$run/errors"; fail "ended with exit code $code"; }
if [[ -s $run/errors ]]; then
    echo "its error output:"; sed 's/^/  /' "$run/errors"
fi
echo "left through Game > Exit with exit code 0"
