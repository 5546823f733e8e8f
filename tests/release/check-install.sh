#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what was installed,
# and starts the installed program from elsewhere: it must find its music in
# <prefix>/share/mnemora.
#
#   check-install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
in_xvfb "$0" "$@"

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
expect_files "$prefix"
start_and_exit "$prefix/bin/mnemora" || fail "the installed program did not start and end normally"

# Without its music the same program must not get that far: the check above
# tells a found music file from a missing one.
rm "$prefix/share/mnemora/music1.wav"
if start_and_exit "$prefix/bin/mnemora" >/dev/null; then
    fail "the program started without its music: the check cannot tell"
fi
echo "installed into a temporary prefix: $(wc -l < "$here/installed-files.txt") files as listed; the program finds its music"
