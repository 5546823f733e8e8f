#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# The program under a real window manager (openbox, or KWin with its Breeze
# frames), on a screen of the given size: every window where the design
# puts its frame (the help window's at 207, 116; the others centred, within
# a pixel) or, where that would leave the screen, moved onto it, at its
# first show and at the next; the game window's menu reachable from the
# keyboard; the title window's close box ending the program with exit code
# 0; no X protocol error in the program's log. Before the program has
# placed the title window, nothing of it shows anywhere else.
#
#   desktop.sh PROGRAM WIDTHxHEIGHT OUTPUT_DIR [openbox|kwin]
#   (starts its own X server)
set -euo pipefail

program=$1
screen=$2
out=$3
wm=${4:-openbox}
mkdir -p "$out"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
source "$(dirname "$0")/xwindow.sh"
kwin_log=$out/kwin.log
start_x "$screen" "$wm"
sw=${screen%x*}
sh=${screen#*x}

# Where the design puts a frame of size w x h: at (x, y), or centred when
# x is "centre"; then moved onto the screen where it would leave it, and
# to the top-left corner along a side where it is larger than the screen.
designed() { # x y w h
    local x=$1 y=$2 w=$3 h=$4
    if [[ $x == centre ]]; then x=$(( (sw - w) / 2 )); y=$(( (sh - h) / 2 )); fi
    (( x + w > sw )) && x=$((sw - w))
    (( y + h > sh )) && y=$((sh - h))
    (( x < 0 )) && x=0
    (( y < 0 )) && y=0
    echo "$x $y"
}

placed=""
at_its_place() { # window name x y
    local fx fy fw fh wx wy
    read -r fx fy fw fh <<<"$(frame "$1")"
    read -r wx wy <<<"$(designed "$3" "$4" "$fw" "$fh")"
    placed="$2: frame at $fx,$fy, ${fw}x$fh, designed at $wx,$wy on $screen ($wm)"
    (( fx - wx <= 1 && wx - fx <= 1 && fy - wy <= 1 && wy - fy <= 1 ))
}

check_place() { # window name x y
    local id=$1 name=$2
    shift 2
    # The place is final once the window manager has drawn the frame.
    limit=10 poll at_its_place "$id" "$name" "$@" || fail "$placed"
    echo "$placed"
    import -window root "$out/$name.png"
}

# The program is stopped as its first window is mapped, and the screen
# watched meanwhile: whatever shows of the title window before the program
# could place it must lie where its frame then stands (with KWin, which
# cannot say beforehand what frame it draws, nothing shows at all).
coproc watcher { /usr/bin/python3 "$(dirname "$0")/unseen.py" "$out/unseen.ppm"; }
read -r -t 30 ready <&"${watcher[0]}" && [[ $ready == ready ]] || fail "the screen watcher did not start"
"$program" >"$out/program.log" 2>&1 &
program_pid=$!
echo "$program_pid" >&"${watcher[1]}"
read -r -t 60 unseen <&"${watcher[0]}" || fail "the title window was not mapped"

title=$(window '^Mnemora$')
check_place "$title" title centre centre
if [[ $wm == kwin && $unseen != nothing ]]; then
    fail "before the program placed it, KWin showed the title window at $unseen (x y w h; see unseen.ppm)"
elif [[ $unseen != nothing ]]; then
    read -r ux uy uw uh <<<"$unseen"
    read -r fx fy fw fh <<<"$(frame "$title")"
    (( ux >= fx && uy >= fy && ux + uw <= fx + fw && uy + uh <= fy + fh )) \
        || fail "before the program placed it, the title window showed at $ux,$uy, ${uw}x$uh (see unseen.ppm), not within its frame at $fx,$fy, ${fw}x$fh"
fi
echo "before the program placed it, the screen showed of the title window: $unseen"

# A window manager that cannot say beforehand what frame it draws (KWin)
# has the first window of each kind placed from a guess: each window is
# checked at its first show and at the next.
for show in first next; do
    open_menu "$title" alt+h
    xdotool key h
    help=$(window '^Help$')
    check_place "$help" "help-$show" 207 116
    press "$help" space # OK has the focus
    gone '^Help$'

    open_menu "$title" alt+h
    xdotool key a
    about=$(window '^About Mnemora$')
    check_place "$about" "about-$show" centre centre
    press "$about" Return
    gone '^About Mnemora$'

    press "$title" F1
    game=$(window '^Mnemora - Small$')
    check_place "$game" "game-$show" centre centre
    # Its menu bar is on the screen: Alt+G opens "&Game", b chooses "&Back".
    open_menu "$game" alt+g
    xdotool key b
    gone '^Mnemora - Small$'
done

# The close box: in openbox's default theme the rightmost button of the
# title bar, 13 pixels square, 5 from the frame's right edge and 4 from
# its top; in Breeze the rightmost button too, its centre 18 pixels from
# the right edge and halfway down the title bar.
read -r fx fy fw _ <<<"$(frame "$title")"
if [[ $wm == kwin ]]; then
    top=$(xprop -id "$title" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | cut -d, -f3 | tr -d ' ')
    xdotool mousemove $((fx + fw - 18)) $((fy + top / 2)) click 1
else
    xdotool mousemove $((fx + fw - 11)) $((fy + 10)) click 1
fi
wait_program_end
(( program_code == 0 )) || fail "exit code $program_code after the close box"
echo "closed by the close box (exit code 0)"
! grep 'XCB error' "$out/program.log" || fail "X protocol errors in the program's log"
