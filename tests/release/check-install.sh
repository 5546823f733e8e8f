#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix, checks what was installed,
# and starts the installed program from elsewhere: it must find its music in
# <prefix>/share/mnemora.
#
#   check-install.sh BUILD_DIR BINDIR
#
# BINDIR is the program's folder under the prefix, as configured
# (CMAKE_INSTALL_BINDIR).
set -euo pipefail
source "$(dirname "$0")/common.sh"
in_xvfb "$0" "$@"

build=$1 bindir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
expect_files "$prefix" "$bindir"

# The desktop entry and the metadata name what was installed beside them.
entry=$prefix/share/applications/org.example.Mnemora.desktop
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $prefix/$bindir/$program && -x $prefix/$bindir/$program ]] \
    || fail "the desktop entry starts '$program', not installed in $bindir/"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [[ -f $prefix/share/icons/hicolor/$size/apps/$icon.png ]] || fail "no $size icon named '$icon'"
done
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
    "$prefix/share/metainfo/org.example.Mnemora.metainfo.xml")
[[ -f $prefix/share/applications/$launchable ]] || fail "the metadata launches '$launchable', not installed"

start_and_exit "$prefix/$bindir/mnemora" || fail "the installed program did not start and end normally"

# Without its music the same program must not get that far: the check above
# tells a found music file from a missing one.
rm "$prefix/share/mnemora/music1.wav"
if seen=$(start_and_exit "$prefix/$bindir/mnemora"); then
    fail "the program started without its music: the check cannot tell"
fi
[[ $seen == *"showed its error box"* ]] || fail "without its music: $seen"
echo "installed into a temporary prefix: $(wc -l < "$here/installed-files.txt") files as listed; the program finds its music"
