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

# Like expect_pixel, allowing each channel to be off by up to `tolerance`
# (JPEG pictures are not exact).
expect_pixel_near() { # picture x y colour tolerance what
    local seen want i
    seen=$(pixel "$1" "$2" "$3")
    IFS=, read -r -a s <<<"$seen"
    IFS=, read -r -a want <<<"$4"
    for i in 0 1 2; do
        (( ${s[i]} - ${want[i]} <= $5 && ${want[i]} - ${s[i]} <= $5 )) ||
            fail "$6: pixel ($2, $3) is $seen, expected about $4"
    done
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
