#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every file of the checkout says its licence and copyright holder the REUSE
# way (an SPDX header, or .reuse/dep5 for files that cannot carry one), and
# every licence named has its text in LICENSES/.
#
#   check-licences.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
require reuse reuse
out=$(cd "$1" && reuse lint 2>&1) || fail "reuse lint:"$'\n'"$out"
tail -n 4 <<<"$out"
