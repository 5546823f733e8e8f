#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on the Wayland platform, under a headless weston of its
# own (its own runtime folder and socket), and ends the compositor after it.
#
#   run-on-weston.sh COMMAND [ARGUMENT]...
set -euo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

socket=mnemora-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!

# The compositor is ready once its socket takes connections.
for _ in $(seq 200); do
    [[ -S "$runtime/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
    sleep 0.05
done
[[ -S "$runtime/$socket" ]] || { echo "weston made no socket" >&2; exit 1; }

# Built with the sanitizers: Qt's Wayland platform starts Mesa's EGL, whose
# driver (loaded and unloaded by Mesa, without frame pointers) leaves a
# block behind; only the full unwinding traces it to Mesa, which the
# suppressions name.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
fi

status=0
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@" || status=$?
exit $status
