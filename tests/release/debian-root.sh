# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later

# Fresh Debian roots for the checks that need a whole machine of a given
# release (bookworm, Debian 12; trixie, Debian 13). Sourced by
# bare-machine.sh and fresh-machine.sh, after common.sh, with `set -euo
# pipefail` in force; needs root.
#
# The minbase packages of each release are fetched once by debootstrap and
# kept in $MNEMORA_DEBOOTSTRAP_CACHE (default /var/cache/mnemora/debootstrap,
# outside any checkout, so every checkout on the machine shares them) as
# SUITE-minbase.tgz. The .deb files apt fetches inside a root are kept in
# apt/SUITE beside them, so a second root of the same release downloads
# nothing that has not changed.

debian_cache=${MNEMORA_DEBOOTSTRAP_CACHE:-/var/cache/mnemora/debootstrap}

# The archive this machine's apt uses, from its sources in either format,
# and the release this machine runs (whose name its sources carry).
host_suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
host_sources=/etc/apt/sources.list.d/debian.sources
if [[ -f $host_sources ]]; then
    debian_mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' "$host_sources" | grep -v -- '-security' | head -n 1)
else
    host_sources=/etc/apt/sources.list
    debian_mirror=$(sed -e 's/\[[^]]*\]//' "$host_sources" \
        | awk '$1 == "deb" && $3 == "'"$host_suite"'" { print $2; exit }')
fi

# Makes ROOT a fresh minbase root of SUITE with the same archive sections
# as this machine (updates and security too), no service started inside
# it, and /proc, /dev/pts, /dev/shm and /run mounted as a program needs them
# (X servers, sound servers and D-Bus among them). LOG gets what
# debootstrap says.
debian_root_make() { # suite root log
    local suite=$1 root=$2 log=$3
    require debootstrap debootstrap
    [[ -n ${debian_mirror:-} && -n $host_suite ]] || fail "no Debian archive found in this machine's apt sources"
    local tarball=$debian_cache/$suite-minbase.tgz
    if [[ ! -f $tarball ]]; then
        mkdir -p "$debian_cache"
        local fetch
        fetch=$(mktemp -d /var/tmp/mnemora-fetch.XXXXXX)
        debootstrap --variant=minbase --make-tarball="$tarball.part" "$suite" "$fetch/root" "$debian_mirror" \
            >"$log" 2>&1 || { tail -n 20 "$log"; rm -rf "$fetch"; fail "debootstrap --make-tarball $suite failed"; }
        rm -rf "$fetch"
        mv "$tarball.part" "$tarball"
    fi
    debootstrap --variant=minbase --unpack-tarball="$tarball" "$suite" "$root" "$debian_mirror" \
        >>"$log" 2>&1 || { tail -n 20 "$log"; fail "debootstrap $suite failed"; }
    rm -f "$root/etc/apt/sources.list"
    # This machine's sources, each of its release's names (bookworm,
    # bookworm-updates, bookworm-security) turned into the root's.
    sed "s/\\b$host_suite\\b/$suite/g" "$host_sources" >"$root/etc/apt/${host_sources#/etc/apt/}"
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    # apt keeps what it fetched, for the next root of this release.
    rm -f "$root/etc/apt/apt.conf.d/docker-clean"
    echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/10keep-debs"
    mkdir -p "$debian_cache/apt/$suite/partial"
    debian_root_mount "$root" "$debian_cache/apt/$suite"
}

# Mounts what programs in ROOT need, and APT_CACHE (if given) as its apt
# archive cache.
debian_root_mount() { # root [apt_cache]
    local root=$1
    mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
    mkdir -p "$root/dev/pts" "$root/dev/shm" "$root/run"
    mountpoint -q "$root/dev/pts" || mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mountpoint -q "$root/dev/shm" || mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mountpoint -q "$root/run" || mount -t tmpfs -o mode=755 tmpfs "$root/run"
    mkdir -p "$root/run/lock" && chmod 1777 "$root/run/lock"
    if [[ -n ${2:-} ]]; then
        mountpoint -q "$root/var/cache/apt/archives" || mount --bind "$2" "$root/var/cache/apt/archives"
    fi
}

# Unmounts everything under ROOT, deepest first. Fails if something stays.
debian_root_unmount() { # root
    local root m
    root=$(realpath "$1")
    for m in $(awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r); do
        umount "$m" 2>/dev/null || umount -l "$m"
    done
    ! grep -q " $root/" /proc/mounts
}

# Runs a command in ROOT with a clean environment, as root.
debian_in_root() { # root command...
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
