#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian packages on a bare Debian machine: a fresh root of a release
# (bookworm, Debian 12, unless --release says otherwise: trixie, Debian 13)
# made by debootstrap (minbase), where
#   1. `apt-get install --no-install-recommends ./mnemora_*.deb
#      ./mnemora-data_*.deb` pulls in everything the program needs: the
#      installed game starts under Xvfb, shows its title window, finds its
#      music and leaves through Game > Exit with exit code 0;
#   2. with the recommended PulseAudio running, the game's music reaches it
#      (a stream of the program's own on the server), and Exit again ends
#      it with 0;
#   3. `apt-get purge` of the game and of the tools this check brought in,
#      and `apt-get autoremove --purge`, leave the root's files as they were
#      before the install;
#   4. the packages' own tests (debian/tests, as a Debian archive runs them)
#      pass when autopkgtest runs them in the same root (its chroot runner).
#
#   bare-machine.sh [--release SUITE] PACKAGE.deb DATA-PACKAGE.deb
#
# Needs root and the Debian archive that this machine's apt uses, and takes
# minutes, so .ci/run runs it rather than ctest. The minbase packages are
# kept in /var/cache/mnemora/debootstrap/ (or $MNEMORA_DEBOOTSTRAP_CACHE)
# and reused (debian-root.sh).
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$here/debian-root.sh"
suite=bookworm
if [[ ${1:-} == --release ]]; then
    suite=$2
    shift 2
fi
[[ $# == 2 && -f $1 && -f $2 && $suite =~ ^[a-z]+$ ]] \
    || fail "usage: $0 [--release SUITE] PACKAGE.deb DATA-PACKAGE.deb"
(( EUID == 0 )) || fail "debootstrap and chroot need root"
debs=("$(realpath "$1")" "$(realpath "$2")")
start=$SECONDS
step() { printf '[%4ds] %s\n' $((SECONDS - start)) "$*"; }

work=$(mktemp -d /var/tmp/mnemora-bare.XXXXXX)
root=$work/root
cleanup() {
    # Never delete through a mount that is still there.
    if debian_root_unmount "$root"; then
        rm -rf --one-file-system "$work"
    else
        echo "left $work in place: something is still mounted in it" >&2
    fi
}
trap cleanup EXIT

step "debootstrap --variant=minbase $suite"
debian_root_make "$suite" "$root" "$work/debootstrap.log"
in_root() { debian_in_root "$root" "$@"; }
apt_get() { in_root apt-get -q -y -o Dpkg::Use-Pty=0 "$@" >>"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log"; fail "apt-get $*"; }; }
# Every file of the root but the kernel's, the devices, temporary files,
# logs, apt's caches and its record of which packages came in as
# dependencies, and the backup copies of the account files that the tools
# adding the sound server's system user leave (/etc/shadow- and the like).
files() {
    in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path /var/tmp -o -path /var/log -o -path /var/cache -o -path /var/lib/apt/lists \) -prune \
        -o ! -path /var/lib/apt/extended_states ! -regex '/etc/[a-z]*-' -print | LC_ALL=C sort
}
accounts() { cut -d: -f1 "$root/etc/passwd" | LC_ALL=C sort; }
apt_get update
files >"$work/before.txt"
accounts >"$work/accounts-before.txt"
packages() { in_root dpkg-query -W -f='${Package}\n' | LC_ALL=C sort; }
packages >"$work/packages-before.txt"
bare=$(wc -l <"$work/packages-before.txt")

names=()
for deb in "${debs[@]}"; do
    cp "$deb" "$root/tmp/"
    names+=("/tmp/$(basename "$deb")")
done
step "apt-get install --no-install-recommends ${names[*]#/tmp/}"
apt_get install --no-install-recommends "${names[@]}"
pulled=$(( $(in_root dpkg-query -W -f='${Package}\n' | wc -l) - bare ))
step "the packages pulled in $((pulled - 2)) packages besides themselves"
# What a program of the package links and cannot find would show here.
missing=$(in_root sh -c 'for f in /usr/games/mnemora /usr/lib/mnemora/*.so; do [ -e "$f" ] && ldd "$f"; done' \
          | grep 'not found' || true)
[[ -z $missing ]] || fail "libraries not installed with the package:"$'\n'"$missing"

# The tools that drive the game; not the game's, and purged at the end.
tools=(xvfb xauth xdotool pulseaudio-utils)
step "apt-get install ${tools[*]} (to drive the game)"
apt_get install --no-install-recommends "${tools[@]}"
cp "$here/bare-machine-play.sh" "$root/tmp/"
step "the installed game, no sound server"
in_root bash /tmp/bare-machine-play.sh silent || fail "the game did not play as installed"

step "apt-get install pulseaudio (recommended by the package)"
apt_get install --no-install-recommends pulseaudio
in_root apt-mark auto pulseaudio >/dev/null
step "the installed game, with PulseAudio"
in_root bash /tmp/bare-machine-play.sh sound || fail "the game did not play through PulseAudio"

shipped=$(in_root dpkg -L mnemora mnemora-data)
step "apt-get purge mnemora mnemora-data ${tools[*]}; apt-get autoremove --purge"
apt_get purge mnemora mnemora-data "${tools[@]}"
apt_get autoremove --purge
left=$(in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | grep -v '^ii ' || true)
[[ -z $left ]] || fail "packages not purged:"$'\n'"$left"
# A package pulled in that the bare root's own packages name as an
# alternative (Debian 13's apt: "base-passwd | adduser") is kept by
# autoremove as satisfying that dependency; its files are then no leftover
# of the game's. Anything else still there is.
alternatives=$(in_root xargs dpkg-query -W -f='${Depends}, ${Pre-Depends}\n' <"$work/packages-before.txt" \
               | tr ',' '\n' | grep '|' | tr -d ' ' | sed 's/([^)]*)//g' | tr '|' '\n' | LC_ALL=C sort -u)
kept=() stray=()
while read -r pkg; do
    [[ -z $pkg ]] && continue
    if grep -qxF "$pkg" <<<"$alternatives"; then kept+=("$pkg"); else stray+=("$pkg"); fi
done < <(LC_ALL=C comm -13 "$work/packages-before.txt" <(packages))
(( ${#stray[@]} == 0 )) || fail "not all packages pulled in were removed: ${stray[*]}"
files >"$work/after.txt"
if (( ${#kept[@]} )); then
    step "kept by apt as an alternative in a dependency of the bare root's packages: ${kept[*]}"
    # Their files and folders that were not there before, and dpkg's records
    # of them.
    in_root sh -c 'dpkg -L "$@"
                   for p in "$@"; do ls -d /var/lib/dpkg/info/"$p".* /var/lib/dpkg/info/"$p":*.* 2>/dev/null; done; true' \
        sh "${kept[@]}" | LC_ALL=C sort -u | LC_ALL=C comm -23 - "$work/before.txt" >"$work/kept-files.txt"
    LC_ALL=C comm -23 "$work/after.txt" "$work/kept-files.txt" >"$work/after-own.txt"
    mv "$work/after-own.txt" "$work/after.txt"
fi
while read -r path; do
    [[ $path == /. || ! -e $root$path || -d $root$path ]] || fail "purged, but still there: $path"
done <<<"$shipped"
named=$(in_root find / -xdev -path /proc -prune -o -path /tmp -prune -o -name '*mnemora*' -print)
[[ -z $named ]] || fail "purged, but still there:"$'\n'"$named"
diff -u "$work/before.txt" "$work/after.txt" || fail "the root's files differ from before the install (- before, + after)"
# Debian keeps the system users that packages create, on purge too.
users=$(LC_ALL=C comm -13 "$work/accounts-before.txt" <(accounts) | tr '\n' ' ')
[[ -z $users ]] || step "system users left by the packages pulled in, as Debian keeps them: $users"
step "done on $suite: installed, played twice, purged; the root's $(wc -l <"$work/before.txt") files as before"

# The tests need of the source only debian/ and the script they run.
require autopkgtest autopkgtest
mkdir "$work/source"
tar -C "$here/../.." -cf - debian tests/release/bare-machine-play.sh | tar -C "$work/source" -xf -
step "autopkgtest ${debs[*]##*/} in the $suite root (chroot runner)"
autopkgtest --no-built-binaries --output-dir="$work/autopkgtest" "${debs[@]}" "$work/source" \
    -- chroot "$root" >"$work/autopkgtest.log" 2>&1 \
    || { tail -n 40 "$work/autopkgtest.log"; fail "autopkgtest failed on $suite"; }
step "autopkgtest on $suite: $(sed -n 's/^\([a-z-]*\) *PASS$/\1 PASS/p' "$work/autopkgtest/summary" | tr '\n' ' ')"
