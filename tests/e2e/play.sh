#!/usr/bin/env bash
# Plays the built program in a real X window, driven from outside the way a
# player drives it: F1 opens the game window, F1 deals, a click opens a box,
# F3 goes back, "Exit" from the menu ends the program. Checks what the
# screen shows at each step and keeps the screenshots.
#
#   play.sh PROGRAM OUTPUT_DIR        (starts its own X server)
set -euo pipefail

if [[ -z "${MNEMORA_E2E_INNER:-}" ]]; then
    export MNEMORA_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

program=$1
out=$2
mkdir -p "$out"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }

# The colour of pixel (x, y) of a picture, as "r,g,b".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

expect_pixel() { # picture x y colour what
    local seen
    seen=$(pixel "$1" "$2" "$3")
    [[ "$seen" == "$4" ]] || fail "$5: pixel ($2, $3) is $seen, expected $4"
}

# Waits for a shown window whose title matches, and prints its id.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        [[ -n "$id" ]] && { echo "$id"; return; }
        sleep 0.1
    done
    fail "no window named '$1'"
}

gone() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still shown"
}

press() { # window key
    xdotool windowfocus --sync "$1"
    sleep 0.2
    xdotool key "$2"
}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

title=$(window '^Mnemora$')
sleep 0.3
import -window "$title" "$out/title.png"

press "$title" F1
game=$(window '^Mnemora - Small$')
press "$game" F1
sleep 0.3
import -window "$game" "$out/game-closed.png"

# The client area starts where the green score bar starts, below the menu
# bar (one bevel row above the green).
eval "$(xdotool getwindowgeometry --shell "$game")"
top=""
for y in $(seq 0 80); do
    if [[ $(pixel "$out/game-closed.png" 300 "$y") == "0,128,0" ]]; then top=$((y - 1)); break; fi
done
[[ -n "$top" ]] || fail "no green score bar"

expect_pixel "$out/game-closed.png" 200 $((top + 12)) "0,128,0" "score bar"
expect_pixel "$out/game-closed.png" 4 $((top + 100)) "0,0,128" "board"
# Every box: its line border at its place, the closed inside in the board's navy.
for n in $(seq 1 30); do
    c=$(( (n - 1) % 6 )); r=$(( (n - 1) / 6 ))
    bx=$((8 + 120 * c)); by=$((top + 28 + 96 * r))
    expect_pixel "$out/game-closed.png" "$bx" "$((by + 40))" "0,0,0" "left border of box $n"
    expect_pixel "$out/game-closed.png" $((bx + 40)) $((by + 40)) "0,0,128" "closed box $n"
    expect_pixel "$out/game-closed.png" $((bx - 4)) $((by + 40)) "0,0,128" "board left of box $n"
done

# Open box 8 (column 1, row 1) with the mouse.
xdotool mousemove $((X + 8 + 120 + 40)) $((Y + top + 28 + 96 + 40)) click 1
sleep 0.3
import -window "$game" "$out/game-open.png"
# Its face: a white ground with a numeral on it.
expect_pixel "$out/game-open.png" $((8 + 120 + 6)) $((top + 28 + 96 + 6)) "255,255,255" "face ground of box 8"
colours=$(convert "$out/game-open.png" -crop "70x70+$((8 + 120 + 5))+$((top + 28 + 96 + 5))" +repage \
          -format '%k' info:)
(( colours > 20 )) || fail "box 8 shows no numeral ($colours colours)"

press "$game" F3
gone '^Mnemora - Small$'

# Leave by the menu: Alt+G opens "&Game", x chooses "E&xit".
press "$title" alt+g
sleep 0.3
xdotool key x
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the program did not end after Exit"
trap - EXIT
wait $pid || fail "exit code $?"
echo "played: title window, game window, a box opened, Back, Exit (exit code 0)"
