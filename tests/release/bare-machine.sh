#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package on a bare Debian 12 machine: a fresh root made by
# debootstrap (minbase), where
#   1. `apt-get install --no-install-recommends ./mnemora_*.deb` pulls in
#      everything the program needs: the installed game starts under Xvfb,
#      shows its title window, finds its music and leaves through
#      Game > Exit with exit code 0;
#   2. with the recommended PulseAudio running, the game's music reaches it
#      (a stream of the program's own on the server), and Exit again ends
#      it with 0;
#   3. `apt-get purge` of the game and of the tools this check brought in,
#      and `apt-get autoremove --purge`, leave the root's files as they were
#      before the install.
#
#   bare-machine.sh PACKAGE.deb
#
# Needs root and the Debian archive that this machine's apt uses, and takes
# minutes, so .ci/run runs it rather than ctest. The minbase packages are
# kept in build/debootstrap/ (or $MNEMORA_DEBOOTSTRAP_CACHE) and reused.
set -euo pipefail
source "$(dirname "$0")/common.sh"
[[ $# == 1 && -f $1 ]] || fail "usage: $0 PACKAGE.deb"
(( EUID == 0 )) || fail "debootstrap and chroot need root"
require debootstrap debootstrap
deb=$(realpath "$1")
top=$(cd "$here/../.." && pwd)
cache=${MNEMORA_DEBOOTSTRAP_CACHE:-$top/build/debootstrap}
tarball=$cache/bookworm-minbase.tgz
suite=bookworm
start=$SECONDS
step() { printf '[%4ds] %s\n' $((SECONDS - start)) "$*"; }

# The archive this machine's apt uses, from its sources in either format.
sources=/etc/apt/sources.list.d/debian.sources
if [[ -f $sources ]]; then
    mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' "$sources" | grep -v -- '-security' | head -n 1)
else
    sources=/etc/apt/sources.list
    mirror=$(sed -e 's/\[[^]]*\]//' "$sources" | awk '$1 == "deb" && $3 == "'$suite'" { print $2; exit }')
fi
[[ -n ${mirror:-} ]] || fail "no Debian archive found in this machine's apt sources"

work=$(mktemp -d /var/tmp/mnemora-bare.XXXXXX)
root=$work/root
cleanup() {
    local m
    for m in dev/shm proc; do
        mountpoint -q "$root/$m" 2>/dev/null && umount "$root/$m"
    done
    # Never delete through a mount that is still there.
    if grep -q " $work/" /proc/mounts; then
        echo "left $work in place: something is still mounted in it" >&2
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT

if [[ ! -f $tarball ]]; then
    step "debootstrap --make-tarball: fetching the minbase packages of $suite"
    mkdir -p "$cache"
    debootstrap --variant=minbase --make-tarball="$tarball.part" "$suite" "$work/fetch" "$mirror" \
        >"$work/fetch.log" 2>&1 || { tail -n 20 "$work/fetch.log"; fail "debootstrap --make-tarball failed"; }
    mv "$tarball.part" "$tarball"
    rm -rf "$work/fetch"
fi
step "debootstrap --variant=minbase $suite (from $(basename "$tarball"))"
debootstrap --variant=minbase --unpack-tarball="$tarball" "$suite" "$root" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { tail -n 20 "$work/debootstrap.log"; fail "debootstrap failed"; }

mount -t proc proc "$root/proc"
mkdir -p "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
# The same archive sections as this machine (updates and security too), and
# no service started inside the root.
rm -f "$root/etc/apt/sources.list"
cp "$sources" "$root/etc/apt/${sources#/etc/apt/}"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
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
bare=$(in_root dpkg-query -W -f='${Package}\n' | wc -l)

step "apt-get install --no-install-recommends ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
apt_get install --no-install-recommends "/tmp/$(basename "$deb")"
pulled=$(( $(in_root dpkg-query -W -f='${Package}\n' | wc -l) - bare ))
step "the package pulled in $((pulled - 1)) packages besides itself"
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

shipped=$(in_root dpkg -L mnemora)
step "apt-get purge mnemora ${tools[*]}; apt-get autoremove --purge"
apt_get purge mnemora "${tools[@]}"
apt_get autoremove --purge
left=$(in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | grep -v '^ii ' || true)
[[ -z $left ]] || fail "packages not purged:"$'\n'"$left"
(( $(in_root dpkg-query -W -f='${Package}\n' | wc -l) == bare )) || fail "not all packages pulled in were removed"
files >"$work/after.txt"
while read -r path; do
    [[ $path == /. || ! -e $root$path || -d $root$path ]] || fail "purged, but still there: $path"
done <<<"$shipped"
named=$(in_root find / -xdev -path /proc -prune -o -path /tmp -prune -o -name '*mnemora*' -print)
[[ -z $named ]] || fail "purged, but still there:"$'\n'"$named"
diff -u "$work/before.txt" "$work/after.txt" || fail "the root's files differ from before the install (- before, + after)"
# Debian keeps the system users that packages create, on purge too.
users=$(LC_ALL=C comm -13 "$work/accounts-before.txt" <(accounts) | tr '\n' ' ')
[[ -z $users ]] || step "system users left by the packages pulled in, as Debian keeps them: $users"
step "done: installed, played twice, purged; the root's $(wc -l <"$work/before.txt") files as before"
