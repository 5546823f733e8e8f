#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server goes away under the running game (a desktop session that
# ends, a remote display that drops): the program ends with exit code 1,
# neither aborting nor hanging, and, built with the sanitizers, with no
# report from them (a leak is reported on the way out, whatever the exit
# code).
#
#   display-lost.sh PROGRAM OUTPUT_DIR   (starts its own X server)
set -euo pipefail

program=$1
out=$2
source "$(dirname "$0")/xwindow.sh"
mkdir -p "$out"

start_x 800x600 openbox
export QT_QPA_PLATFORM=xcb
"$program" >"$out/program.log" 2>&1 &
program_pid=$!
title_shown() { shown '^Mnemora$' || program_ended; }
until_true "the title window did not show" title_shown
program_ended && { cat "$out/program.log" >&2; fail "the program ended before the display went"; }

kill "$xvfb_pid"
limit=60 poll program_ended || { kill -9 "$program_pid"; fail "the program hung when the display went"; }
set +e
wait "$program_pid"
code=$?
# openbox goes with its server.
wait "$wm_pid" "$xvfb_pid" 2>/dev/null
set -e
program_pid="" wm_pid="" xvfb_pid=""
(( code == 1 )) || { cat "$out/program.log" >&2; fail "exit code $code when the display went, not 1"; }
if grep -qE 'ERROR: (Leak|Address)Sanitizer|runtime error:' "$out/program.log"; then
    cat "$out/program.log" >&2
    fail "the sanitizers reported a fault when the display went"
fi
echo "the display went: the program ended with exit code 1"
