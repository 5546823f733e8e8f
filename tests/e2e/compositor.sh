#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a player meets it on a real desktop: under openbox or KWin
# on X11, or natively on Wayland under weston, mutter or KWin, each
# compositor nested in an X server of its own and driven from outside with
# xdotool, only through what the screen shows.
#
# - On X11 each window's frame stands where the design puts it.
# - A game is played until a failed turn: a capture made during its pause
#   shows both faces, and after it both boxes are closed; a pair stays open.
#   (On Wayland the second face used to stay in the program's queue for the
#   whole pause.)
# - The help window belongs to the title window: WM_TRANSIENT_FOR names it
#   on X11; on Wayland the protocol log shows its set_parent; a click on the
#   title window leaves the help window on top of it.
# - The help window, modal, is never minimised: on X11 the window manager
#   does not offer it; on Wayland, where KWin's title bar offers it, the
#   help window comes back on top once minimised.
# - The program's log holds no X protocol error.
#
#   compositor.sh PROGRAM openbox|kwin-x11|weston|mutter|kwin-wayland OUTPUT_DIR
#
# Prints the time from the click on the second box to its face on screen.
set -euo pipefail

program=$1
desk=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xwindow.sh"

need() { command -v "$1" >/dev/null 2>&1 || fail "$1 is missing: install the package $2"; }
need xdotool xdotool
need import imagemagick
need xwd x11-apps

now_ms() { date +%s%3N; }

# ---------------------------------------------------------------------------
# The desktop
# Whether captures show the pointer: weston and mutter draw it into their
# output; an X server's captures never show it, nor do those of KWin, which
# leaves it to the X server it runs in.
case $desk in
openbox | kwin-x11) x11=1 drawn_pointer=0 ;;
weston | mutter) x11=0 drawn_pointer=1 ;;
kwin-wayland) x11=0 drawn_pointer=0 ;;
*) fail "unknown desktop $desk" ;;
esac
comp_pid="" comp_group=""
stop_desk() {
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null
    [[ -n "$comp_pid" ]] && kill "$comp_pid" 2>/dev/null
    # The compositor's own D-Bus session and what it started there.
    [[ -n "$comp_group" ]] && kill -- -"$comp_group" 2>/dev/null
    stop_x
    [[ -n "${runtime:-}" ]] && rm -rf "$runtime"
    return 0
}

if (( x11 )); then
    kwin_log=$out/kwin.log
    start_x 1024x768 "${desk%-x11}"
else
    # A strip below the compositor's window, for the pointer to come in
    # from: weston takes no pointer motion until the pointer has entered its
    # window, and Xvfb starts with the pointer in the middle of it.
    start_x 1024x800
    trap stop_desk EXIT
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
    case $desk in
    weston)
        need weston weston
        # No panel: its clock would change the screen on its own.
        printf '[shell]\npanel-position=none\nbackground-color=0xff204060\nstartup-animation=none\n' >"$runtime/weston.ini"
        weston --backend=x11-backend.so --width=1024 --height=768 --socket=mnemora-test \
            --config="$runtime/weston.ini" --idle-time=0 --log="$out/weston.log" &
        comp_pid=$!
        ;;
    mutter)
        need mutter mutter
        need dbus-run-session dbus
        # Its own D-Bus session, in a process group of its own that ends
        # with the test, bus included; the nested output fills the X screen.
        MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 setsid dbus-run-session -- \
            mutter --nested --wayland --no-x11 --wayland-display=mnemora-test \
            >"$out/mutter.log" 2>&1 &
        comp_pid=$! comp_group=$!
        ;;
    kwin-wayland)
        need kwin_wayland kwin-wayland
        need dbus-run-session dbus
        # kwin_wayland carries file capabilities, which a container may
        # refuse to grant: a copy has none (its name must stay kwin_wayland,
        # or its own Qt platform plugin does not load). It runs in a window
        # of the X server, in a D-Bus session of its own whose environment
        # holds DISPLAY (its shortcuts need it), in a process group of its own.
        mkdir "$runtime/bin"
        cp "$(command -v kwin_wayland)" "$runtime/bin/kwin_wayland"
        setsid dbus-run-session -- "$runtime/bin/kwin_wayland" --x11-display "$DISPLAY" \
            --socket mnemora-test --no-lockscreen --width 1024 --height 768 \
            >"$out/kwin.log" 2>&1 &
        comp_pid=$! comp_group=$!
        ;;
    esac
    compositor_up() {
        [[ -S "$runtime/mnemora-test" ]] && xwininfo -root -children | grep -q '"'
    }
    compositor_gone() { ! kill -0 "$comp_pid" 2>/dev/null; }
    up_or_gone() { compositor_up || compositor_gone; }
    poll up_or_gone || true
    compositor_up || { cat "$out"/*.log >&2; fail "$desk did not start"; }
    export WAYLAND_DISPLAY=mnemora-test QT_QPA_PLATFORM=wayland
fi

# On X11, where the design puts a window's frame on this 1024 x 768 screen:
# at x, y, or centred; within a pixel.
placed=""
frame_at() { # window name x|centre y
    local fx fy fw fh wx=$3 wy=$4
    read -r fx fy fw fh <<<"$(frame "$1")"
    [[ $wx == centre ]] && wx=$(( (1024 - fw) / 2 )) wy=$(( (768 - fh) / 2 ))
    placed="$2: frame at $fx,$fy, ${fw}x$fh, designed at $wx,$wy"
    (( fx - wx <= 1 && wx - fx <= 1 && fy - wy <= 1 && wy - fy <= 1 ))
}
check_frame() { # window name x|centre y
    limit=10 poll frame_at "$@" || fail "$placed"
    echo "$desk: $placed"
}

# Keys go to the window under the pointer where no window manager runs
# (the compositor's window); it rests in a corner that no window covers.
rest() { xdotool mousemove 1020 764; }
(( x11 )) || xdotool mousemove 1020 790
# A click where the compositor has drawn the pointer: weston, nested, now
# and then still has the pointer elsewhere when the button comes.
click_at() { # x y
    if (( drawn_pointer )); then
        local area=(-crop "32x32+$(($1 - 16))+$(($2 - 16))" +repage)
        import -window root "${area[@]}" "$out/pointer-before.png" 2>/dev/null
        xdotool mousemove --sync "$1" "$2"
        pointer_there() {
            import -window root "${area[@]}" "$out/pointer-after.png" 2>/dev/null \
                && [[ $(convert "$out/pointer-before.png" "$out/pointer-after.png" -compose difference \
                    -composite -threshold 3% -format '%[fx:int(255*maxima)]' info:) != 0 ]]
        }
        until_true "the pointer was not drawn at $1, $2" pointer_there
    else
        xdotool mousemove --sync "$1" "$2"
    fi
    xdotool click 1
}
# A compositor draws the pointer once it has moved.
xdotool mousemove 1000 740
rest

shot() { import -window root "$1" 2>/dev/null; }

# Differences of a few per cent are a compositor's dithering, and the
# corner where the pointer rests is left out.
diff_image() { # before after [option...]
    convert "$1" "$2" -compose difference -composite -threshold 3% \
        -fill black -draw "rectangle 990,735 1023,767" "${@:3}"
}

# Waits until the pointer is drawn at rest, where it was on the empty
# desktop, so that a capture shows it nowhere else.
settle() {
    rest
    [[ -f "$out/empty.png" ]] || return 0
    at_rest() {
        shot "$out/rest.png" && [[ $(convert "$out/empty.png" "$out/rest.png" -crop 24x24+1000+744 +repage \
            -compose difference -composite -threshold 3% -format '%[fx:int(255*maxima)]' info:) == 0 ]]
    }
    # A busy weston now and then misses the move: the pointer comes in
    # again from the strip below its window.
    poll at_rest && return 0
    xdotool mousemove 1020 790
    rest
    until_true "the pointer was not drawn at rest" at_rest
}

# The box of a picture's pixels that differ from another picture's:
# "x y w h", or nothing when none differ.
changed() { # before after
    local box
    box=$(diff_image "$1" "$2" -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    (( BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0 )) || return 0
    echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# The box of a window that has come up: the largest patch of pixels that
# differ, apart from what changed around it (the title bar of a window it
# covers turning inactive, say), with the bands in line with it as wide as
# it is (where it lies over a window of its own grey, its patch breaks up).
window_change() { # before after
    diff_image "$1" "$2" -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null \
        | awk '$NF ~ /255,255,255/ { split($2, b, /[x+]/); n++; w[n] = b[1]; h[n] = b[2]; x[n] = b[3]; y[n] = b[4]
                                     if ($4 > most) { most = $4; m = n } }
               END {
                   if (!m) exit
                   top = y[m]; bottom = y[m] + h[m]
                   for (i = 1; i <= n; i++)
                       if (x[i] == x[m] && w[i] == w[m]) {
                           if (y[i] < top) top = y[i]
                           if (y[i] + h[i] > bottom) bottom = y[i] + h[i]
                       }
                   print x[m], top, w[m], bottom - top
               }'
}

# The desktop before the program: drawn, and the same in two captures.
desktop_drawn() {
    shot "$out/empty.png" || return 1
    local stable=1
    [[ -f "$out/empty-last.png" && $(convert "$out/empty-last.png" "$out/empty.png" -compose difference \
        -composite -threshold 3% -format '%[fx:int(255*maxima)]' info:) == 0 ]] || stable=0
    cp "$out/empty.png" "$out/empty-last.png"
    (( stable )) || return 1
    case $desk in
    openbox | kwin-x11 | kwin-wayland) ;;
    # Weston's background in its full colour, not a frame of a fade.
    weston) [[ $(convert "$out/empty.png" -format '%[hex:p{10,10}]' info:) == 204060* ]] ;;
    *) (( $(colours "$out/empty.png") > 1 )) ;;
    esac
}
until_true "the desktop was not drawn" desktop_drawn
if (( x11 )); then
    "$program" >"$out/program.log" 2>&1 &
else
    WAYLAND_DEBUG=1 "$program" >"$out/program.log" 2>&1 &
fi
program_pid=$!

# The title window: what the screen shows more than before, once the title
# picture is there.
title_box=""
title_shown() {
    shot "$out/title.png" || return 1
    read -r tx ty tw th <<<"$(changed "$out/empty.png" "$out/title.png")"
    [[ -n "${tw:-}" ]] && (( tw >= 561 && th >= 281 )) \
        && (( $(colours "$out/title.png" -crop "100x100+$((tx + tw / 2 - 50))+$((ty + th / 2))" +repage) > 200 ))
}
until_true "the title window was not shown" title_shown
title_box="$tx $ty $tw $th"
echo "the title window: $title_box"
(( x11 )) && check_frame "$(window '^Mnemora$')" title centre centre

# Keys to the title window: a click on its picture makes it the active one.
click_at $((tx + tw / 2)) $((ty + th - 40))
rest
xdotool key F1

# The game window: its client area starts one pixel above and left of the
# green of the score bar, which fills the client area's width.
gx=0 gy=0
game_at() { # picture
    local box
    box=$(convert "$1" -fill black +opaque "rgb(0,128,0)" -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    (( BASH_REMATCH[1] >= 690 && BASH_REMATCH[1] <= 700 && BASH_REMATCH[2] >= 20 && BASH_REMATCH[2] <= 26 )) \
        || return 1
    gx=$((BASH_REMATCH[3] - 1)) gy=$((BASH_REMATCH[4] - 1))
}
# Where it stays: mutter now and then places the window once more after it
# first shows it (seen 50 px further down and right, over a title window
# placed in the corner).
game_shown() {
    local was="$gx $gy"
    shot "$out/game.png" && game_at "$out/game.png" && [[ "$gx $gy" == "$was" ]]
}
until_true "the game window was not shown" game_shown
if (( x11 )); then
    game=$(window '^Mnemora - Small$')
    check_frame "$game" game centre centre
    focus "$game"
fi
xdotool key F1

box_x() { echo $((gx + 8 + 120 * (($1 - 1) % 6))); }
box_y() { echo $((gy + 28 + 96 * (($1 - 1) / 6))); }
# Box n's inside, where a closed box shows the navy board and an open one
# its face on a white ground.
crop() { echo "70x70+$(($(box_x "$1") + 5))+$(($(box_y "$1") + 5))"; }
is_open() { # picture n
    (( $(convert "$1" -crop "$(crop "$2")" +repage -colorspace Gray -format '%[fx:int(100*mean)]' info:) > 60 ))
}
is_closed() { # picture n
    [[ $(pixel "$1" $(($(box_x "$2") + 40)) $(($(box_y "$2") + 40))) == "0,0,128" ]]
}
dealt() { shot "$out/dealt.png" && game_at "$out/dealt.png" && [[ $(pixel "$out/dealt.png" $(($(box_x 1))) $(($(box_y 1) + 40))) == "0,0,0" ]]; }
until_true "no boxes were dealt" dealt
for n in $(seq 1 30); do is_closed "$out/dealt.png" "$n" || fail "box $n is not closed after the deal"; done

# Near the box's bottom-right corner: a pointer that a compositor draws
# there covers none of the face that is compared.
click_box() { click_at $(($(box_x "$1") + 76)) $(($(box_y "$1") + 76)); rest; }
face_of() { convert "$1" -crop "$(crop "$2")" +repage "$3"; }
# The same picture, but for the odd pixel a compositor rounds otherwise.
same_picture() { (( $(compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 | cut -d' ' -f1) < 20 )); }
# The same numeral: box 10's face is laid out one pixel larger than the
# others, so the same picture scaled to 81 pixels rather than 80 differs
# from its partner by about 0.05 (root mean square, of full scale), and a
# compositor may round the odd pixel otherwise; two numerals differ by 0.17
# and more.
same_face() {
    local rmse
    rmse=$(compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
    [[ -n $rmse ]] && awk -v d="$rmse" 'BEGIN { exit !(d < 0.1) }'
}

# Plays from outside as a player with a perfect memory: a first box never
# seen; its partner if its face was seen before, else another unseen box.
declare -A seen=()
declare -A matched=()
failed=0 paired=0 turn=0 delay=""
next_unseen() {
    local n
    for n in $(seq 1 30); do
        [[ -z "${seen[$n]:-}" && -z "${matched[$n]:-}" && $n != "${1:-0}" ]] && { echo "$n"; return; }
    done
}
opened() { shot "$out/turn.png" && is_open "$out/turn.png" "$1"; }
while (( failed == 0 || paired == 0 )); do
    turn=$((turn + 1))
    (( turn <= 30 )) || fail "no failed turn and pair in 30 turns"
    a=$(next_unseen)
    [[ -n $a ]] || fail "no box left to open"
    click_box "$a"
    until_true "box $a did not open" opened "$a"
    face_of "$out/turn.png" "$a" "$out/face-$a.png"
    b=""
    for s in "${!seen[@]}"; do
        same_face "$out/face-$a.png" "${seen[$s]}" && { b=$s; break; }
    done
    if [[ -n $b ]]; then
        click_box "$b"
        until_true "box $b of a pair did not open" opened "$b"
        is_open "$out/turn.png" "$a" || fail "box $a closed when its pair $b opened"
        unset "seen[$b]"
        matched[$a]=1 matched[$b]=1
        paired=1
        cp "$out/turn.png" "$out/pair.png"
        continue
    fi
    b=$(next_unseen "$a")
    start=$(now_ms)
    click_box "$b"
    # The capture that first shows box b must still show box a: both faces
    # during the pause. One in which a has closed without b ever showing is
    # the failure this test is for. Captures come from xwd, fast enough to
    # see a pause even on a loaded machine.
    read -r delay earlier < <(python3 "$here/pausewatch.py" "$start" "$(box_x "$a")" "$(box_y "$a")" \
        "$(box_x "$b")" "$(box_y "$b")" "$out/pause.xwd") \
        || fail "neither box $b opened nor box $a closed"
    convert "xwd:$out/pause.xwd" "$out/pause.png"
    if ! is_open "$out/pause.png" "$b"; then
        # Seen only when box a had closed already: a failure when captures
        # before showed box a alone; when none came in time (a machine too
        # busy to capture), the turn proves nothing and the next one counts.
        cp "$out/pause.png" "$out/missed-$turn.png"
        [[ -n ${earlier:-} ]] \
            && fail "the second face (box $b) was never shown: box $a alone at ${earlier} ms, both closed at $delay ms"
        echo "turn $turn: no capture during the pause (the first at $delay ms); playing on" >&2
        seen[$a]=$out/face-$a.png
        continue
    fi
    is_open "$out/pause.png" "$a" || fail "box $a had closed when box $b showed"
    face_of "$out/pause.png" "$b" "$out/face-$b.png"
    if same_face "$out/face-$a.png" "$out/face-$b.png"; then
        matched[$a]=1 matched[$b]=1
        paired=1
        cp "$out/pause.png" "$out/pair.png"
        continue
    fi
    cp "$out/pause.png" "$out/failed-pause.png"
    closed_both() { shot "$out/failed-after.png" && is_closed "$out/failed-after.png" "$a" && is_closed "$out/failed-after.png" "$b"; }
    until_true "boxes $a and $b did not close after the pause" closed_both
    seen[$a]=$out/face-$a.png seen[$b]=$out/face-$b.png
    failed=1
done
# A pair stays open: once the next turn's first box shows, and after the
# failed turn, it still does.
c=$(next_unseen)
click_box "$c"
until_true "box $c did not open" opened "$c"
for n in "${!matched[@]}"; do
    is_open "$out/turn.png" "$n" || fail "box $n of a pair has closed"
done
cp "$out/turn.png" "$out/pair-after.png"
echo "$desk: failed turn (boxes $a, $b): the second face on screen ${delay} ms after the click (1500 ms pause); pair open"

# ---------------------------------------------------------------------------
# Back to the title window, and its help window.
if (( x11 )); then focus "$game"; fi
xdotool key F3
game_closed() { shot "$out/back.png" && ! game_at "$out/back.png"; }
until_true "the game window did not close" game_closed

read -r tx ty tw th <<<"$title_box"
click_at $((tx + tw / 2)) $((ty + th - 40))
settle
if (( x11 )); then
    title=$(window '^Mnemora$')
    focus "$title"
fi
shot "$out/before-help.png"
mark=$(wc -l <"$out/program.log")
xdotool key alt+h
# On Wayland a busy program has seen its menu taken back by weston as soon
# as it asked for it (popup_done half a millisecond later, the program having
# read Alt's release first); nothing showed. Alt+H is then pressed again.
menu_shown() {
    shot "$out/menu.png" || return 1
    [[ -n $(changed "$out/before-help.png" "$out/menu.png") ]] && return 0
    if (( ! x11 )) && tail -n +"$mark" "$out/program.log" | grep -q 'popup_done()'; then
        mark=$(wc -l <"$out/program.log")
        xdotool key alt+h
    fi
    return 1
}
until_true "the Help menu did not open" menu_shown
xdotool key h
# The help window: what differs from the title window alone, once the
# screen stays the same from one capture to the next. (A busy mutter has
# put it below a title window that it placed in the corner.)
hx=0 hy=0 hw=0 hh=0
help_shown() {
    shot "$out/help.png" || return 1
    read -r hx hy hw hh <<<"$(window_change "$out/before-help.png" "$out/help.png")"
    [[ -n "${hw:-}" ]] && (( hw >= 529 && hh >= 386 )) || return 1
    local stable=1
    [[ -f "$out/help-last.png" && -z $(changed "$out/help-last.png" "$out/help.png") ]] || stable=0
    cp "$out/help.png" "$out/help-last.png"
    (( stable ))
}
until_true "the help window was not shown" help_shown
echo "the help window: $hx $hy $hw $hh"

if (( x11 )); then
    help=$(window '^Help$')
    title=$(window '^Mnemora$')
    check_frame "$help" help 207 116
    parent=$(xprop -id "$help" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    (( parent == title )) || fail "WM_TRANSIENT_FOR of the help window is $parent, not the title window ($title)"
    echo "$desk: WM_TRANSIENT_FOR of the help window names the title window"
    # The help window's client area, where it lies over the title window.
    read -r cl ct cw ch <<<"$(client "$help")"
    cr=$((cl + cw)) cb=$((ct + ch))
else
    # The toplevel titled "Help" is given the one titled "Mnemora" as parent.
    # (libwayland names an object xdg_toplevel@22 before 1.23, as on Debian
    # 12, and xdg_toplevel#22 since.)
    toplevel_of() { grep -F "set_title(\"$1\")" "$out/program.log" | tail -n 1 | grep -oE 'xdg_toplevel[@#][0-9]+'; }
    help_top=$(toplevel_of Help) || fail "no toplevel titled Help in the protocol log"
    title_top=$(toplevel_of Mnemora) || fail "no toplevel titled Mnemora in the protocol log"
    grep -qF -- "-> $help_top.set_parent($title_top)" "$out/program.log" \
        || fail "the help window ($help_top) is not given the title window ($title_top) as parent"
    if [[ $desk == kwin-wayland ]]; then
        # KWin draws the frame (Breeze): no border at the sides and below,
        # a title bar above whose height follows its font; the client area
        # starts below it.
        hw=529
        cl=$hx ct=$((hy + hh - 386)) cr=$((hx + 529)) cb=$((hy + hh))
    else
        # Qt draws the help window's frame: 3 pixels at the sides and below,
        # 33 above its client area of 529 x 386.
        hw=535 hh=419
        cl=$((hx + 3)) ct=$((hy + 33)) cr=$((hx + 532)) cb=$((hy + 419))
    fi
fi

# A click on the title window where the help window does not cover it.
# The pointer then moves on; once the compositor has drawn it there, it
# has handled the click before. The part of the help window over the title
# window must not have changed (the frames' look may).
px=$((tx + 10)) py=$((ty + th - 10))
(( px >= hx && px < hx + hw && py >= hy && py < hy + hh )) && px=$((tx + tw - 10))
(( px >= hx && px < hx + hw && py >= hy && py < hy + hh )) && fail "the help window covers the title window"
ox=$(( tx > cl ? tx : cl )) oy=$(( ty > ct ? ty : ct ))
ow=$(( (tx + tw < cr ? tx + tw : cr) - ox )) oh=$(( (ty + th < cb ? ty + th : cb) - oy ))
click_keeps_help_above() {
    overlap=(-crop "${ow}x${oh}+${ox}+${oy}" +repage)
    convert "$out/help.png" "${overlap[@]}" "$out/help-over-title.png"
    click_at "$px" "$py"
    xdotool mousemove 900 20
    pointer_moved() {
        shot "$out/after-click.png" && [[ $(convert "$out/help.png" "$out/after-click.png" -crop 40x40+890+10 +repage \
            -compose difference -composite -format '%[fx:int(255*maxima)]' info: 2>/dev/null) != 0 ]]
    }
    if (( ! drawn_pointer )); then
        # No pointer in the captures: what the window manager made of the
        # click shows once two captures in a row agree.
        rm -f "$out/after-click-last.png"
        settled_after_click() {
            shot "$out/after-click.png" || return 1
            local stable=1
            [[ -f "$out/after-click-last.png" && -z $(changed "$out/after-click-last.png" "$out/after-click.png") ]] \
                || stable=0
            cp "$out/after-click.png" "$out/after-click-last.png"
            (( stable ))
        }
        until_true "the screen did not settle after the click" settled_after_click
        if (( x11 )); then
            stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
            [[ " $stacking " == *" $(printf '0x%x' "$title") "*"$(printf '0x%x' "$help") "* ]] \
                || fail "the help window ($(printf '0x%x' "$help")) is not stacked above the title window ($(printf '0x%x' "$title")): $stacking"
        fi
    else
        until_true "the pointer was not drawn where it moved" pointer_moved
    fi
    convert "$out/after-click.png" "${overlap[@]}" "$out/help-over-title-after.png"
    same_picture "$out/help-over-title.png" "$out/help-over-title-after.png" \
        || fail "a click on the title window changed what the help window shows over it (see after-click.png)"
    echo "$desk: the help window has the title window as parent and stays above it"
}
if (( ow > 20 && oh > 20 )); then
    click_keeps_help_above
elif (( ! x11 )) && [[ $desk != kwin-wayland ]] && (( cl >= tx + tw || cr <= tx || ct >= ty + th || cb <= ty )); then
    # A Wayland compositor places windows as it sees fit: a busy mutter that
    # had put the title window in the corner put the help window below it.
    # Nothing of it lies where the title window could cover it.
    echo "$desk: the help window has the title window as parent; placed beside it ($title_box; $hx $hy), it cannot be covered by it"
else
    fail "the help window does not lie over the title window ($title_box; $hx $hy)"
fi

# The help window is modal: never left minimised, which would leave the
# title window waiting for a window nobody sees.
if (( x11 )); then
    # KWin offers no minimise for it; openbox does (in its window menu), and
    # then minimises the title window with it, and restores both together.
    xprop -id "$title" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE \
        || fail "the window manager offers no minimise for the title window either: no verdict"
    if xprop -id "$help" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE; then
        xdotool windowminimize "$help"
        both_hidden() { not_shown '^Help$' && not_shown '^Mnemora$'; }
        until_true "the help window, minimised, left the title window on screen" both_hidden
        xdotool windowactivate "$title"
        help_on_top() {
            shown '^Help$' && shown '^Mnemora$' || return 1
            stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
            [[ " $stacking " == *" $(printf '0x%x' "$title") "*"$(printf '0x%x' "$help") "* ]]
        }
        until_true "the title window, restored, did not bring the help window back on top" help_on_top
        echo "$desk: the help window, minimised, took the title window with it and came back on top of it"
    else
        echo "$desk: the window manager offers no minimise for the help window"
    fi
elif [[ $desk == kwin-wayland ]]; then
    # KWin's title bar offers it. Its shortcut (Meta+PgDown) minimises the
    # active window, the help window: the keyboard leaves it; the program
    # asks for it back, and it is on screen again as it was.
    surface_of() { # xdg_toplevel
        local xdg_surface
        xdg_surface=$(grep -oE "xdg_surface[@#][0-9]+\.get_toplevel\(new id ${1/[@#]/[@#]}\)" "$out/program.log" \
            | tail -n 1 | cut -d. -f1)
        grep -oE "get_xdg_surface\(new id ${xdg_surface/[@#]/[@#]}, wl_surface[@#][0-9]+\)" "$out/program.log" \
            | tail -n 1 | grep -oE 'wl_surface[@#][0-9]+'
    }
    help_surface=$(surface_of "$help_top") || fail "no surface of the help window in the protocol log"
    mark=$(wc -l <"$out/program.log")
    xdotool key super+Next
    since_mark() { tail -n +"$mark" "$out/program.log"; }
    help_left() { since_mark | grep -qE "wl_keyboard[@#][0-9]+\.leave\([0-9]+, $help_surface\)"; }
    until_true "the help window was not minimised (the keyboard never left it)" help_left
    asked_back() { since_mark | grep -qE -- "-> xdg_activation_v1[@#][0-9]+\.activate\(\"[^\"]*\", $help_surface\)"; }
    until_true "the program did not ask for the minimised help window back" asked_back
    help_back() {
        shot "$out/help-back.png" && convert "$out/help-back.png" "${overlap[@]}" "$out/help-over-title-back.png" \
            && same_picture "$out/help-over-title.png" "$out/help-over-title-back.png"
    }
    until_true "the minimised help window did not come back over the title window" help_back
    echo "$desk: the help window, minimised, came back on top of the title window"
fi

# OK closes the help window. On X11 its place is read once the window
# manager has put it back where it stood: while openbox restores it, the
# window can be read some way off, and a click there misses OK for good.
if (( x11 )); then
    check_frame "$help" help 207 116
    read -r cx cy _ _ <<<"$(client "$help")"
    ok_at=($((cx + 224 + 37)) $((cy + 352 + 12)))
else
    ok_at=($((cl + 224 + 37)) $((ct + 352 + 12)))
fi
click_at "${ok_at[@]}"
rest
# A nested compositor now and then loses a click (the sanitized program on
# a loaded machine met it under mutter): one that changed nothing after a
# second is given again. A second click where OK was lands on the title
# picture, which takes no clicks.
help_gone() {
    shot "$out/closed.png" || return 1
    local w h
    read -r _ _ w h <<<"$(changed "$out/before-help.png" "$out/closed.png")"
    (( ${w:-0} < 529 || ${h:-0} < 386 )) && return 0
    if (( SECONDS > ok_clicked + 1 )); then
        click_at "${ok_at[@]}"
        rest
        ok_clicked=$SECONDS
    fi
    return 1
}
ok_clicked=$SECONDS
until_true "the help window did not close" help_gone
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
! grep 'XCB error' "$out/program.log" || fail "X protocol errors in the program's log"
