#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The man pages, the English ones in man/ and every translation in man/LANG/:
# - each is UTF-8, renders with no warning from groff (as lintian renders it) and
#   has the name line that whatis and apropos read; a translation is of an English
#   page, under the same title;
# - installed alone (the install component man_pages) into a prefix of the test's
#   own, every program of the build has its page in MANDIR/man1 and every
#   translation of it in MANDIR/LANG/man1, and nothing else is there; each is
#   compressed without a name or time stamp, names the release's date and version,
#   renders clean and is the page man finds for that language.
#
#   man_pages_test.sh SOURCE_DIR BUILD_DIR MANDIR PROGRAM...
set -euo pipefail

source_dir=$1 build_dir=$2 mandir=$3
shift 3
programs=("$@")

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

export LC_ALL=C.UTF-8 MANWIDTH=80
unset MANOPT MANPATH MANROFFOPT

# lintian's rendering of a page; whatever groff or man says about it is a fault.
render_warnings() {
    man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null
}

# The page's title and section, from its .TH line.
page_title() {
    sed -n 's/^\.TH \([^ ]*\) \([^ ]*\) .*/\1 \2/p' "$1" | head -n 1
}

check_source_page() {
    local page=$1 english=$2 program
    program=$(basename "$page" .1)
    iconv -f UTF-8 -t UTF-8 "$page" >/dev/null 2>&1 || fail "$page is not UTF-8"
    local warnings
    warnings=$(render_warnings "$page")
    [ -z "$warnings" ] || fail "$page: groff warns: $warnings"
    lexgrog "$page" >/dev/null 2>&1 || fail "$page: no name line that whatis reads: $(lexgrog "$page" 2>&1)"
    local title
    title=$(page_title "$page")
    [ "$title" = "$(echo "$program" | tr '[:lower:]' '[:upper:]') 1" ] ||
        fail "$page: the title is \"$title\", not the program's name in section 1"
    if [ "$page" != "$english" ]; then
        [ -f "$english" ] || fail "$page translates no English page ($english)"
    fi
}

languages=()
for page in "$source_dir"/man/*.1; do
    check_source_page "$page" "$page"
done
for folder in "$source_dir"/man/*/; do
    language=$(basename "$folder")
    languages+=("$language")
    for page in "$folder"*.1; do
        [ -e "$page" ] || { fail "man/$language/ holds no page"; continue; }
        check_source_page "$page" "$source_dir/man/$(basename "$page")"
    done
done
[ "${#languages[@]}" -gt 0 ] || fail "man/ holds no translation"

# Installed: exactly the pages of the build's programs, in every language that has them.
prefix=$work/prefix
cmake --install "$build_dir" --component man_pages --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install --component man_pages failed: $(cat "$work/install.log")"
expected=()
for program in "${programs[@]}"; do
    [ -f "$source_dir/man/$program.1" ] || fail "the program $program has no man page man/$program.1"
    expected+=("$mandir/man1/$program.1.gz")
    for language in "${languages[@]}"; do
        if [ -f "$source_dir/man/$language/$program.1" ]; then
            expected+=("$mandir/$language/man1/$program.1.gz")
        fi
    done
done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" >"$work/difference" ||
    fail "the installed pages are not the expected ones:
$(cat "$work/difference")"

while read -r installed; do
    file=$prefix/$installed
    [ -f "$file" ] || continue
    # gzip's header: magic 1f 8b, method 08, flags (08 would be a file name), time.
    header=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
    [ "$header" = 1f8b080000000000 ] ||
        fail "$installed: the gzip header $header holds a name or a time stamp"
    gzip -t "$file" 2>/dev/null || fail "$installed is not whole gzip data"
    if zcat "$file" | grep -q '@[A-Z_]*@'; then
        fail "$installed: a placeholder is left: $(zcat "$file" | grep -o '@[A-Z_]*@' | head -n 1)"
    fi
    zcat "$file" | grep -Eq '^\.TH [^ ]+ 1 [0-9]{4}-[0-9]{2}-[0-9]{2} "Kvizor [0-9]+\.[0-9]+[^"]*" "[^"]+"$' ||
        fail "$installed: the title line names no release date and version: $(zcat "$file" | grep -m 1 '^\.TH')"
    warnings=$(render_warnings "$file")
    [ -z "$warnings" ] || fail "$installed: groff warns: $warnings"
    program=$(basename "$installed" .1.gz)
    language=$(dirname "$(dirname "$installed")")
    language=${language#"$mandir"}
    language=${language#/}
    found=$(MANPATH=$prefix/$mandir man -L "${language:-C}" -w "$program" 2>&1) ||
        fail "man -L ${language:-C} finds no page $program: $found"
    [ "$found" = "$file" ] || fail "man -L ${language:-C} finds $found for $program, not $file"
done <"$work/expected"

[ "$failures" -eq 0 ] || { echo "$failures faults" >&2; exit 1; }
echo "every man page renders clean and is installed where man finds it: $(wc -l <"$work/expected") pages"
