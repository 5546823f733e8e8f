# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# Shell functions shared by the release checks. Sourced, with `set -euo
# pipefail` in force.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# fail, and the waits: poll until a condition holds.
source "$here/../e2e/xwindow.sh"

# Runs the calling script again inside an X server of its own, started as
# the X-window tests start theirs (Xvfb picks a free display itself, and
# says when it is ready), and ended with it.
in_xvfb() { # "$0" "$@"
    if [[ -z "${MNEMORA_RELEASE_INNER:-}" ]]; then
        export MNEMORA_RELEASE_INNER=1
        start_x 1024x768
        local status=0
        "$@" || status=$?
        exit "$status"
    fi
    unset QT_QPA_PLATFORM
}

# Compares the files (not folders) under ROOT, relative to it, with the
# list in installed-files.txt, where the program's folder is bin/ unless
# BINDIR says otherwise.
expect_files() { # root [bindir]
    local seen
    seen=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
    diff -u <(sed "s|^bin/|${2:-bin}/|" "$here/installed-files.txt" | LC_ALL=C sort) <(echo "$seen") \
        || fail "the files under $1 differ from installed-files.txt (- expected, + found)"
}

# Starts PROGRAM from an empty folder, the way a user starts it from a
# desktop or a shell anywhere, and leaves it by its menu (Alt+G, then x for
# "E&xit"). Succeeds when the title window came up and the program ended
# with exit code 0. Had the music not been found, the program would have
# shown its error box (a dialog, not the title window) and ended with 1
# once it was closed: that fails too, at once.
start_and_exit() { # program
    local program=$1 cwd pid win="" code errors
    cwd=$(mktemp -d)
    errors=$(mktemp)
    (cd "$cwd" && exec "$program" 2>"$errors") &
    pid=$!
    # The window named Mnemora, or the program gone without one.
    shown_or_ended() {
        win=$(xdotool search --onlyvisible --name '^Mnemora$' 2>/dev/null | tail -n 1 || true)
        [[ -n "$win" ]] || ! kill -0 "$pid" 2>/dev/null
    }
    ended() { ! kill -0 "$pid" 2>/dev/null; }
    more_windows() { (( $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) > before )); }
    poll shown_or_ended || true
    local what="ended by Exit"
    if [[ -n "$win" ]] && xprop -id "$win" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then
        what="showed its error box instead of the title window"
        xdotool windowfocus --sync "$win" 2>/dev/null || true
        xdotool key Return
    elif [[ -n "$win" ]]; then
        # Alt+G until the menu is shown (a key can reach the window before it
        # is ready for keys), then x.
        local before
        before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
        game_menu_shown() {
            xdotool windowfocus --sync "$win" 2>/dev/null || true
            xdotool key alt+g
            limit=2 poll more_windows
        }
        if poll game_menu_shown; then xdotool key x; fi
    fi
    poll ended || true
    local verdict=""
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"; wait "$pid" 2>/dev/null || true
        verdict="still running after it was asked to end"
    else
        code=0
        wait "$pid" || code=$?
        if [[ -z "$win" ]]; then
            verdict="ended (exit code $code) without showing its window"
        elif (( code != 0 )) || [[ $what != "ended by Exit" ]]; then
            verdict="$what, exit code $code"
        fi
    fi
    rmdir "$cwd"
    if [[ -n $verdict ]]; then
        echo "$program: $verdict"
        [[ -s $errors ]] && sed 's/^/  error output: /' "$errors"
        rm -f "$errors"
        return 1
    fi
    rm -f "$errors"
    echo "$program: started from an empty folder, ended by Exit with exit code 0"
}

# Fails with a clear word when a tool the check needs is missing.
require() { # command package
    command -v "$1" >/dev/null || fail "$1 is not installed (Debian package $2)"
}
