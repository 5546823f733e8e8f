#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder, checks its
# fields and file list, unpacks it with dpkg -x into an empty folder and
# starts the program from there.
#
#   check-package.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
in_xvfb "$0" "$@"

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/mnemora_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single mnemora_*.deb"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == mnemora ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
# Computed from the program's libraries, and the ones declared by hand for
# what it loads at run time.
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsndfile1 libpulse0 \
           fonts-crosextra-carlito; do
    [[ ", $depends," == *", $pkg"[\ ,]* ]] || fail "Depends lacks $pkg: $depends"
done

[[ $(dpkg-deb -f "$deb" Recommends) == "pulseaudio | pipewire-pulse, qt6-wayland" ]] \
    || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

mkdir "$work/root"
dpkg -x "$deb" "$work/root"
expect_files "$work/root/usr"
[[ -z $(find "$work/root" -mindepth 1 -maxdepth 1 ! -name usr) ]] || fail "files outside /usr"
file "$work/root/usr/bin/mnemora" | grep -q ', stripped' || fail "the program is not stripped"
start_and_exit "$work/root/usr/bin/mnemora" || fail "the unpacked program did not start and end normally"
echo "$(basename "$deb"): Depends: $depends"
