#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian packages as `make package` does (scripts/build-deb), but
# without their test suite, which is the suite running this: mnemora, the
# program, and mnemora-data, its music. Checks them with lintian, which must
# report no error and no warning; checks their fields and their files;
# unpacks both with dpkg -x into an empty folder and starts the program from
# there.
#
#   check-package.sh WORK_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
require dpkg-buildpackage dpkg-dev
require dh debhelper
require lintian lintian
require Xvfb xvfb
in_xvfb "$0" "$@"

work=$1
source_dir=$(cd "$here/../.." && pwd)
# The package is built in the same folder each time: with a compiler cache
# on the machine, only the first build compiles everything. (debhelper gives
# the build a HOME of its own, so the cache is named here.)
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR
fi
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$source_dir/scripts/build-deb" "$work" >/dev/null
debs=("$work"/mnemora_*.deb)
data=("$work"/mnemora-data_*_all.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "dpkg-buildpackage made no single mnemora_*.deb"
[[ ${#data[@]} == 1 && -f ${data[0]} ]] || fail "dpkg-buildpackage made no single mnemora-data_*_all.deb"
deb=${debs[0]} data=${data[0]}

# Errors and warnings fail; informational and pedantic tags are shown.
lintian_out=$(lintian --fail-on error,warning --display-info --pedantic "$deb" "$data" 2>&1) \
    || fail "lintian:"$'\n'"$lintian_out"
# Its word on being run as root (as CI runs) is no finding about the package.
lintian_out=$(grep -v '^running with root privileges is not recommended!$' <<<"$lintian_out" || true)
echo "lintian: no error, no warning${lintian_out:+; other tags:}"
[[ -z $lintian_out ]] || sed 's/^/  /' <<<"$lintian_out"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == mnemora && $(field Section) == games ]] || fail "package name or section"
depends=$(field Depends)
# Computed from the program's libraries (dpkg-shlibdeps), the font that the
# program finds by name through fontconfig, and the music of this very
# version. Debian 13 renamed some libraries for 64-bit time (libqt6core6t64).
version=$(field Version)
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsndfile1 libpulse0 \
           fonts-crosextra-carlito "mnemora-data (= $version)"; do
    [[ ", $depends," == *", $pkg"[\ ,]* || ", $depends," == *", ${pkg}t64"[\ ,]* ]] \
        || fail "Depends lacks $pkg: $depends"
done
[[ $(field Recommends) == "pulseaudio | pipewire-pulse, qt6-translations-l10n, qt6-wayland" ]] \
    || fail "Recommends: $(field Recommends)"
[[ $(dpkg-deb -f "$data" Package) == mnemora-data && $(dpkg-deb -f "$data" Architecture) == all \
   && $(dpkg-deb -f "$data" Version) == "$version" ]] || fail "mnemora-data: name, architecture or version"

# The files an install has, with the program in games/, the manual page
# compressed, and Debian's copyright and changelog in each package; the
# music in mnemora-data, the rest in mnemora.
files_of() { # package.deb
    local unpacked
    unpacked=$(mktemp -d)
    dpkg -x "$1" "$unpacked"
    [[ -z $(find "$unpacked" -mindepth 1 -maxdepth 1 ! -name usr) ]] || fail "$1: files outside /usr"
    (cd "$unpacked/usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
    rm -rf "$unpacked"
}
expect_in() { # package.deb name files...
    local deb=$1 name=$2
    shift 2
    diff -u <(printf '%s\n' "$@" share/doc/"$name"/copyright share/doc/"$name"/changelog.gz | LC_ALL=C sort) \
        <(files_of "$deb") || fail "the files of $name differ from installed-files.txt (- expected, + found)"
}
installed=$(sed -e 's|^bin/|games/|' -e 's|\.6$|.6.gz|' "$here/installed-files.txt")
mapfile -t program_files < <(grep -v '^share/mnemora/' <<<"$installed")
mapfile -t data_files < <(grep '^share/mnemora/' <<<"$installed")
expect_in "$deb" mnemora "${program_files[@]}"
expect_in "$data" mnemora-data "${data_files[@]}"
root=$work/root
mkdir "$root"
dpkg -x "$deb" "$root"
dpkg -x "$data" "$root"
file "$root/usr/games/mnemora" | grep -q ', stripped' || fail "the program is not stripped"
echo "sizes: $(basename "$deb") $(du -k "$deb" | cut -f1) kB, $(basename "$data") $(du -k "$data" | cut -f1) kB"

start_and_exit "$root/usr/games/mnemora" || fail "the unpacked program did not start and end normally"
echo "$(basename "$deb"): Depends: $depends"
