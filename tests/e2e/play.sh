#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the built program in a real X window, driven from outside the way a
# player drives it: F1 opens the game window, F1 deals, a click opens a box,
# F3 goes back, "Exit" from the menu ends the program. Checks what the
# screen shows at each step and keeps the screenshots.
#
#   play.sh PROGRAM OUTPUT_DIR        (starts its own X server)
set -euo pipefail

program=$1
out=$2
mkdir -p "$out"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
source "$(dirname "$0")/xwindow.sh"
start_x 1024x768

"$program" &
program_pid=$!

title=$(window '^Mnemora$')
capture_title "$title" "$out/title.png"

press "$title" F1
game=$(window '^Mnemora - Small$')
press "$game" F1

# The client area starts where the green score bar starts, below the menu
# bar (one bevel row above the green); the boxes are dealt once box 1 shows
# its line border.
top=""
dealt() {
    import -window "$game" "$out/game-closed.png" 2>/dev/null || return 1
    top=$(board_top "$out/game-closed.png") \
        && [[ $(pixel "$out/game-closed.png" 8 $((top + 28 + 40))) == "0,0,0" ]]
}
until_true "no green score bar and no boxes" dealt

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

# Open box 8 (column 1, row 1) with the mouse. Its face: a light picture
# (white ground, golden numeral) in place of the navy box, with the many
# shades of a drawn numeral.
read -r X Y _ _ <<<"$(client "$game")"
xdotool mousemove $((X + 8 + 120 + 40)) $((Y + top + 28 + 96 + 40)) click 1
crop=(-crop "70x70+$((8 + 120 + 5))+$((top + 28 + 96 + 5))" +repage)
brightness=0
box_open() {
    import -window "$game" "$out/game-open.png" 2>/dev/null || return 1
    brightness=$(convert "$out/game-open.png" "${crop[@]}" -colorspace Gray -format '%[fx:int(100*mean)]' info:)
    (( brightness > 60 ))
}
until_true "box 8 is not open" box_open
count=$(colours "$out/game-open.png" "${crop[@]}")
(( count > 20 )) || fail "box 8 shows no numeral ($count colours)"

press "$game" F3
gone '^Mnemora - Small$'

# Leave by the menu: Alt+G opens "&Game", x chooses "E&xit".
open_menu "$title" alt+g
xdotool key x
wait_program_end
(( program_code == 0 )) || fail "exit code $program_code"
echo "played: title window, game window, a box opened, Back, Exit (exit code 0)"
