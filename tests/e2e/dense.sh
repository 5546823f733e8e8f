#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a dense screen (QT_SCALE_FACTOR=2) under Xvfb: every
# window exactly twice its size at scale 1, and the title picture and a
# face, captured from the screen, show the pixels of the pictures drawn at
# twice the size rather than the smaller ones enlarged.
#
#   dense.sh PROGRAM PICTURES_DIR OUTPUT_DIR   (starts its own X server)
set -euo pipefail

program=$1
pictures=$2
out=$3
mkdir -p "$out"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
source "$(dirname "$0")/xwindow.sh"
start_x 2400x1800

declare -A size

# Opens every window at the given scale and notes its size.
measure() { # scale
    QT_SCALE_FACTOR=$1 "$program" &
    program_pid=$!
    local title help about game
    title=$(window '^Mnemora$')
    size[title,$1]=$(client "$title" | cut -d' ' -f3,4)
    [[ $1 == 2 ]] && title_shown "$title"
    open_menu "$title" alt+h
    xdotool key h
    help=$(window '^Help$')
    size[help,$1]=$(client "$help" | cut -d' ' -f3,4)
    press "$help" space
    gone '^Help$'
    open_menu "$title" alt+h
    xdotool key a
    about=$(window '^About Mnemora$')
    size[about,$1]=$(client "$about" | cut -d' ' -f3,4)
    press "$about" Return
    gone '^About Mnemora$'
    press "$title" F1
    game=$(window '^Mnemora - Small$')
    size[game,$1]=$(client "$game" | cut -d' ' -f3,4)
    [[ $1 == 2 ]] && face_shown "$game"
    press "$game" F3
    gone '^Mnemora - Small$'
    open_menu "$title" alt+g
    xdotool key x
    wait_program_end
    (( program_code == 0 )) || fail "exit code $program_code at scale $1"
}

# Root-mean-square difference of two pictures, 0 to 1.
rmse() {
    { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\))/\1/p'
}

# Whether the capture is the picture at twice the size, and clearly closer
# to it than to the smaller one enlarged.
closer_to_twice() { # what capture twice once-enlarged
    local twice once
    twice=$(rmse "$2" "$3")
    once=$(rmse "$2" "$4")
    echo "$1: difference from the 2x picture $twice, from the 1x enlarged $once"
    awk -v t="$twice" -v o="$once" 'BEGIN { exit !(t < 0.03 && t < o / 2) }' \
        || fail "$1 does not show the 2x picture's pixels"
}

title_shown() { # window
    # The title picture fills the client area under the menu bar from its
    # top-left corner, cut to the area's width.
    local title=$1 w h
    read -r _ _ w h <<<"$(client "$title")"
    local top=$((h - 2 * 281))
    capture_painted "$title" "$out/title.png" 400 -crop "200x200+400+$((top + 240))" +repage
    convert "$out/title.png" -crop "1122x560+0+$top" +repage "$out/title-shown.png"
    convert "$pictures/title@2x.jpg" -crop 1122x560+0+0 +repage "$out/title-2x.png"
    convert "$pictures/title.jpg" -resize 200% -crop 1122x560+0+0 +repage "$out/title-1x.png"
    closer_to_twice "title picture" "$out/title-shown.png" "$out/title-2x.png" "$out/title-1x.png"
}

face_shown() { # game window

    # A face: deal, open box 1 (at 8, 28 in the client area, its face
    # stretched to 80 x 80 from 2 pixels above and left of it), and compare
    # a 70 x 70 piece inside its border with the 15 faces a game deals.
    local game=$1 gx gy w h
    read -r gx gy w h <<<"$(client "$game")"
    local top=$((h - 2 * 501))
    press "$game" F1
    local dealt_shot="$out/game-closed.png"
    box1_closed() {
        import -window "$game" "$dealt_shot" 2>/dev/null || return 1
        [[ $(pixel "$dealt_shot" $((2 * 8)) $((top + 2 * 68))) == "0,0,0" ]]
    }
    until_true "the boxes are not dealt" box1_closed
    xdotool mousemove $((gx + 2 * 48)) $((gy + top + 2 * 68)) click 1
    local piece=(-crop "140x140+$((2 * 13))+$((top + 2 * 33))" +repage)
    box1_open() {
        import -window "$game" "$out/game-open.png" 2>/dev/null || return 1
        (( $(convert "$out/game-open.png" "${piece[@]}" -colorspace Gray -format '%[fx:int(100*mean)]' info:) > 60 ))
    }
    until_true "box 1 is not open" box1_open
    convert "$out/game-open.png" "${piece[@]}" "$out/face-shown.png"
    local best="" best_k=0 k name d
    for k in $(seq 1 15); do
        name=$(printf 'face%02d' "$k")
        convert "$pictures/$name@2x.jpg" -resize '160x160!' -crop 140x140+14+14 +repage "$out/face-2x.png"
        d=$(rmse "$out/face-shown.png" "$out/face-2x.png")
        if [[ -z "$best" ]] || awk -v d="$d" -v b="$best" 'BEGIN { exit !(d < b) }'; then
            best=$d; best_k=$k
        fi
    done
    name=$(printf 'face%02d' "$best_k")
    convert "$pictures/$name@2x.jpg" -resize '160x160!' -crop 140x140+14+14 +repage "$out/face-2x.png"
    convert "$pictures/$name.jpg" -resize '160x160!' -crop 140x140+14+14 +repage "$out/face-1x.png"
    closer_to_twice "face $best_k" "$out/face-shown.png" "$out/face-2x.png" "$out/face-1x.png"
}

measure 1
measure 2
for w in title help about game; do
    read -r w1 h1 <<<"${size[$w,1]}"
    read -r w2 h2 <<<"${size[$w,2]}"
    echo "$w: ${w1}x$h1 at scale 1, ${w2}x$h2 at scale 2"
    (( w2 == 2 * w1 && h2 == 2 * h1 )) || fail "$w is not twice its size at scale 2"
done
