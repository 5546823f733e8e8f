#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The committed assets are what the generator draws: mnemora-artgen writes
# every picture, icon and the music into an empty folder, and each file must
# equal its committed copy byte for byte, with no file missing or added.
#
#   check-reproducible.sh ARTGEN ASSETS_DIR
set -euo pipefail
[[ $# == 2 && -x $1 && -d $2 ]] || { echo "usage: $0 ARTGEN ASSETS_DIR" >&2; exit 2; }
artgen=$1 assets=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$artgen" "$out" || { echo "FAIL: mnemora-artgen ended with an error" >&2; exit 1; }
list() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
status=0
diff -u <(list "$assets") <(list "$out") || { echo "FAIL: the files differ (- committed, + drawn)" >&2; status=1; }
differ=()
while read -r f; do
    if [[ -f $out/$f ]] && ! cmp -s "$assets/$f" "$out/$f"; then differ+=("$f"); fi
done < <(list "$assets")
if (( ${#differ[@]} )); then
    echo "FAIL: drawn differently from the committed copy (make assets redraws them):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    status=1
fi
(( status == 0 )) && echo "$(list "$out" | wc -l) files drawn, each the same bytes as in assets/"
exit $status
