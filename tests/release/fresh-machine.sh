#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The README's commands on a fresh machine of a Debian release: a root made
# by debootstrap (minbase), given what a developer starts from
# (build-essential, cmake, ninja-build, git, make), a clean clone of this
# checkout's HEAD, and then
#   1. `make test`: installs every package the lists name, builds without a
#      warning, and runs the whole suite (X servers, sound servers and D-Bus
#      run inside the root as they do on a machine);
#   2. with --package DIR, the packages that the suite's release_package
#      built from this tree (as `DEB_BUILD_OPTIONS=nocheck make package`
#      does) are copied to DIR.
#
#   fresh-machine.sh [--package DIR] [--keep ROOT] [--ccache] SUITE
#
# SUITE is a Debian release (trixie, bookworm). --keep makes the root at
# ROOT and leaves it there, mounted as a program needs it, to be entered
# with chroot later (without it, the root is made under /var/tmp and
# removed). --ccache builds through a compiler cache kept per release in
# /var/cache/mnemora/ccache/SUITE, as CI does; a new user's machine has
# none. Needs root and the Debian archive; .ci/run runs it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$here/debian-root.sh"
package_dir="" keep="" use_ccache=""
while [[ $# -gt 1 ]]; do
    case $1 in
    --package) package_dir=$(realpath -m "$2"); shift 2 ;;
    --keep) keep=$(realpath -m "$2"); shift 2 ;;
    --ccache) use_ccache=1; shift ;;
    *) break ;;
    esac
done
[[ $# == 1 && $1 =~ ^[a-z]+$ ]] || fail "usage: $0 [--package DIR] [--keep ROOT] [--ccache] SUITE"
suite=$1
(( EUID == 0 )) || fail "debootstrap and chroot need root"
top=$(cd "$here/../.." && pwd)
start=$SECONDS
step() { printf '[%4ds] %s\n' $((SECONDS - start)) "$*"; }

work=$(mktemp -d /var/tmp/mnemora-fresh.XXXXXX)
if [[ -n $keep ]]; then
    [[ ! -e $keep || -z $(ls -A "$keep") ]] || fail "$keep is there already; give a new or empty folder"
    mkdir -p "$keep"
    root=$keep
else
    root=$work/root
fi
cleanup() {
    if [[ -z $keep ]]; then
        # Never delete through a mount that is still there.
        if debian_root_unmount "$root"; then
            rm -rf --one-file-system "$work"
        else
            echo "left $work in place: something is still mounted in it" >&2
        fi
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

step "debootstrap --variant=minbase $suite${keep:+ into $keep}"
debian_root_make "$suite" "$root" "$work/debootstrap.log"
apt_get() {
    debian_in_root "$root" apt-get -q -y -o Dpkg::Use-Pty=0 "$@" >>"$work/apt.log" 2>&1 \
        || { tail -n 30 "$work/apt.log"; fail "apt-get $*"; }
}
step "apt-get install build-essential cmake ninja-build git make"
apt_get update
apt_get install --no-install-recommends build-essential cmake ninja-build git make ca-certificates

# The clone is made from outside (the checkout is not in the root), with
# the checkout's HEAD: what is committed.
git clone -q "$top" "$root/root/mnemora"
head=$(git -C "$root/root/mnemora" log -1 --format='%h %s')
step "clean clone of $head"

env_ccache=()
if [[ -n $use_ccache ]]; then
    mkdir -p "/var/cache/mnemora/ccache/$suite" "$root/root/.cache/ccache"
    mount --bind "/var/cache/mnemora/ccache/$suite" "$root/root/.cache/ccache"
    env_ccache=(CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=/root/.cache/ccache CCACHE_BASEDIR=/root)
fi
in_checkout() {
    debian_in_root "$root" "${env_ccache[@]}" sh -c 'cd /root/mnemora && "$@"' sh "$@"
}

step "make test"
status=0
in_checkout make test >"$work/make-test.log" 2>&1 || status=$?
[[ -n $keep ]] && cp "$work/make-test.log" "$root/root/make-test.log"
summary=$(grep -E '^[0-9]+% tests passed|^Total Test time' "$work/make-test.log" || true)
# The compiler's and CMake's warnings (not apt's or debconf's).
warnings=$(grep -E '^[^ ]+:[0-9]+(:[0-9]+)?: warning:|^CMake Warning' "$work/make-test.log" || true)
if (( status != 0 )); then
    # Each failed test's own output (ctest prints it under the test's line),
    # then ctest's list of failures: the root and its log may be gone.
    awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .*(Failed|Timeout|Exception|Not Run)/ { show = 1; n = 0 }
         /^ *Start +[0-9]+: / { show = 0 }
         show && n++ < 80' "$work/make-test.log"
    sed -n '/The following tests FAILED/,$p' "$work/make-test.log" | tail -n 40
    [[ -n $summary ]] || tail -n 60 "$work/make-test.log"
    fail "make test failed on $suite (its log: $([[ -n $keep ]] && echo "$root/root/make-test.log" || echo "a removed root"))"
fi
[[ -z $warnings ]] || fail "the build warned on $suite:"$'\n'"$warnings"
step "make test passed on $suite, no compiler warning: $(tr '\n' ' ' <<<"$summary")"

if [[ -n $package_dir ]]; then
    # The suite's release_package has just built them from this tree as
    # `DEB_BUILD_OPTIONS=nocheck make package` does (scripts/build-deb), and
    # checked them with lintian.
    built=$root/root/mnemora/build/release-package
    if ! ls "$built"/mnemora_*.deb "$built"/mnemora-data_*.deb >/dev/null 2>&1; then
        step "make package (nocheck: the suite has just passed on this tree)"
        in_checkout env DEB_BUILD_OPTIONS=nocheck make package >"$work/make-package.log" 2>&1 \
            || { tail -n 40 "$work/make-package.log"; fail "make package failed on $suite"; }
        built=$root/root/mnemora/build
    fi
    mkdir -p "$package_dir"
    cp "$built"/mnemora_*.deb "$built"/mnemora-data_*.deb "$package_dir/"
    step "packages: $(cd "$package_dir" && ls ./*.deb | tr '\n' ' ')"
    inside=${built#"$root"}
    tags=$(debian_in_root "$root" sh -c "lintian --pedantic -I $inside/mnemora_*.deb $inside/mnemora-data_*.deb 2>&1" \
           | grep -v '^running with root privileges' || true)
    step "lintian --pedantic -I on $suite: ${tags:-no tag}"
fi
if [[ -n $use_ccache ]]; then
    umount "$root/root/.cache/ccache"
fi
step "done${keep:+; the root stays at $keep (mounted: /proc, /dev/pts, /dev/shm, /run)}"
