#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks a file that a desktop or a distribution reads with the tool that
# reads it, and fails on any finding:
#
#   check-metadata.sh desktop  FILE [LINGUAS]   desktop-file-validate
#   check-metadata.sh metainfo FILE [LINGUAS]   appstreamcli validate --no-net --pedantic
#   check-metadata.sh manual   FILE             groff -ww -man and man -l
#
# Given the LINGUAS of the translations merged into FILE, it also checks
# that every one of those languages has all its texts in FILE: a language
# whose file was left out, or a text left untranslated or fuzzy in it,
# would show English in that language's software centre or menu.
set -euo pipefail
here=$(dirname "$0")
source "$here/common.sh"
[[ $# == 2 || ($# == 3 && $1 != manual) ]] || fail "usage: $0 desktop|metainfo FILE [LINGUAS] | manual FILE"
kind=$1 file=$2 linguas=${3:-}
languages=()
if [[ -n $linguas ]]; then
    read -r -a languages <<<"$(grep -v '^#' "$linguas" | tr '\n' ' ')"
    (( ${#languages[@]} )) || fail "$linguas names no language"
fi

case $kind in
desktop)
    require desktop-file-validate desktop-file-utils
    out=$(desktop-file-validate "$file" 2>&1) || true
    [[ -z $out ]] || fail "desktop-file-validate:"$'\n'"$out"
    for language in "${languages[@]}"; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$file" || fail "no $key[$language] in $file"
        done
    done
    echo "desktop-file-validate: no finding; ${#languages[@]} languages besides English"
    ;;
metainfo)
    require appstreamcli appstream
    require file file
    # The id's capital letter (org.example.Mnemora) is the one finding let
    # through: the desktop entry and the installed files carry the same name.
    # AppStream before 1.0 (Debian 12 has 0.16) does not know the <developer>
    # element, which 1.0 (Debian 13) asks for in place of <developer_name>:
    # there, and only there, its "unknown-tag developer" is let through too.
    out=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1) || true
    let_through=' cid-contains-uppercase-letter'
    version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
    if dpkg --compare-versions "${version:-0}" lt 1.0; then
        let_through+="|:[0-9]+: unknown-tag developer\$"
    fi
    findings=$(grep -E '^[EWIP]: ' <<<"$out" | grep -vE "$let_through" || true)
    [[ -z $findings ]] || fail "appstreamcli validate --pedantic:"$'\n'"$out"
    grep -qE '^(Validation was successful|✔ Validation was successful)' <<<"$out" \
        || grep -q 'cid-contains-uppercase-letter' <<<"$out" \
        || fail "appstreamcli said neither success nor a finding:"$'\n'"$out"
    # As many texts in each language as in English. The developer's name
    # (a <name> too), the keywords and the release notes stay English.
    english=$(sed '/<releases>/,$d' "$file" | grep -cE '^ *<(name|summary|p|li|caption)>')
    english=$((english - 1))
    # A language with a region is pt_BR in gettext's files; Debian 13's
    # msgfmt writes it as xml:lang wants it, pt-BR, Debian 12's as it is.
    for language in "${languages[@]}"; do
        translated=$(grep -cE " xml:lang=\"${language/_/[-_]}\">" "$file" || true)
        (( translated == english )) \
            || fail "$file has $translated texts in $language and $english in English"
    done
    # Each screenshot is one of the README's, at its size.
    shots=$here/../../docs/screenshots
    while read -r width height name; do
        size=$(file -b "$shots/$name" 2>/dev/null | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p')
        [[ $size == "$width $height" ]] \
            || fail "screenshot $name: $width x $height in the metadata, '${size:-no PNG}' in docs/screenshots"
    done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/]*\.png\)</image>.*|\1 \2 \3|p' "$file")
    echo "appstreamcli $version validate --pedantic: $(grep -c '^[EWIP]: ' <<<"$out" || true) finding(s):" \
         "$(grep -E '^[EWIP]: ' <<<"$out" | sed 's/^.*:[0-9~]*: //' | tr '\n' ' ')"
    ;;
manual)
    require groff groff-base
    require man man-db
    warnings=$(groff -ww -man -Tutf8 -z "$file" 2>&1)
    [[ -z $warnings ]] || fail "groff -ww -man:"$'\n'"$warnings"
    # man -l as a reader runs it, with its own checks (man --warnings).
    errors=$(mktemp)
    trap 'rm -f "$errors"' EXIT
    page=$(MANWIDTH=80 man --warnings -l "$file" 2>"$errors") \
        || fail "man -l failed:"$'\n'"$(cat "$errors")"
    [[ ! -s $errors ]] || fail "man --warnings -l:"$'\n'"$(cat "$errors")"
    # Every section a reader looks for is there.
    for section in NAME SYNOPSIS DESCRIPTION KEYS FILES "EXIT STATUS"; do
        grep -q "^$section\$" <<<"$page" || fail "the page has no $section section"
    done
    echo "groff -ww and man -l: no warning; $(wc -l <<<"$page") lines"
    ;;
*) fail "unknown kind '$kind'" ;;
esac
