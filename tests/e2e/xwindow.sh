# Shell functions for driving the program in a real X window with xdotool
# and reading back what the screen shows. Sourced by play.sh and by
# scripts/screenshots.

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
