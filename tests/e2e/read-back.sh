#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# The help window in the player's language, read back from the screen as a
# person reads it: the program under openbox with the desktop's locale set
# to LOCALE (LANG, nothing else), the help window opened from the title
# window's menu with the keys its translated accelerators give, captured,
# and read by tesseract with that language's data. Every text of the help
# window in the catalogue must be there, whole: all but its caption (drawn
# by the window manager) and its button's word, which tesseract does not
# read inside the button's frame, in any language.
#
#   read-back.sh PROGRAM OUTPUT_DIR LOCALE TESSERACT_LANGUAGE CATALOGUE MENU_KEYS...
set -euo pipefail

program=$1 out=$2 locale=$3 ocr_language=$4 catalogue=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xwindow.sh"
command -v tesseract >/dev/null || fail "tesseract is missing: install the package tesseract-ocr"
tesseract --list-langs 2>/dev/null | grep -qx "$ocr_language" \
    || fail "tesseract has no data for $ocr_language: install the package tesseract-ocr-$ocr_language"
rm -rf "$out"
mkdir -p "$out"

start_x 1024x768 openbox
unset LANGUAGE LC_ALL LC_MESSAGES QT_QPA_PLATFORM
export LANG=$locale
"$program" >"$out/program.log" 2>&1 &
program_pid=$!
title_up() { shown '^Mnemora$' || program_ended; }
until_true "the title window did not show" title_up
program_ended && { cat "$out/program.log" >&2; fail "the program ended"; }

# The help window's caption, as the catalogue gives it.
caption=$(/usr/bin/python3 "$here/catalogue.py" "$catalogue" TfrmHelp Help)
focus "$(window '^Mnemora$')"
for k in "$@"; do xdotool key "$k"; done
help_up() { shown "^$caption\$"; }
until_true "the help window ($caption) did not open with the keys $*" help_up
wid=$(xdotool search --onlyvisible --name "^$caption\$" | tail -n 1)
painted() { import -window "$wid" "$out/help.png" 2>/dev/null && (( $(colours "$out/help.png") > 2 )); }
until_true "the help window was not painted" painted
convert "$out/help.png" -resize 300% "$out/help-3x.png"
tesseract "$out/help-3x.png" "$out/help" -l "$ocr_language" --psm 4 >/dev/null 2>&1
/usr/bin/python3 "$here/catalogue.py" "$catalogue" TfrmHelp --read-back "$out/help.txt" Help OK
