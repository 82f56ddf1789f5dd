#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The menu entry's launcher, run as from an installation: a copy of it in
# PREFIX/libexec/kvizor beside PREFIX/bin/kvizor (a stand-in that records the
# folder it runs in and its arguments) and PREFIX/share/kvizor/slovnik.txt, with a
# home folder of the test's own.
#
#   launcher_test.sh LAUNCHER SAMPLE
set -euo pipefail

launcher=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

prefix=$work/prefix
mkdir -p "$prefix/libexec/kvizor" "$prefix/bin" "$prefix/share/kvizor"
cp "$launcher" "$prefix/libexec/kvizor/kvizor-launcher"
cp "$sample" "$prefix/share/kvizor/slovnik.txt"
cat > "$prefix/bin/kvizor" <<'STANDIN'
#!/bin/sh
{ pwd; echo "arguments: $#"; } > "$KVIZOR_TEST_RECORD"
STANDIN
chmod +x "$prefix/bin/kvizor"

# Runs the launcher in a fresh environment with HOME=$1; what the stand-in saw is
# in $work/record, what the launcher said in $work/stderr.
start() {
    rm -f "$work/record"
    (cd / && env -i PATH=/usr/bin:/bin HOME="$1" XDG_CONFIG_HOME="$1/.config" \
        KVIZOR_TEST_RECORD="$work/record" "$prefix/libexec/kvizor/kvizor-launcher" "${@:2}") \
        2> "$work/stderr"
}

expect_started_in() {
    if [ ! -f "$work/record" ]; then
        fail "$1: kvizor was not started ($(cat "$work/stderr"))"
    elif [ "$(cat "$work/record")" != "$(printf '%s\narguments: 0' "$2")" ]; then
        fail "$1: kvizor ran as '$(tr '\n' ' ' < "$work/record")', expected in $2 with no arguments"
    fi
}

# First start, no user-dirs.dirs: ~/Documents/Kvizor is made with the sample.
home=$work/home-plain
mkdir -p "$home"
start "$home"
expect_started_in "first start" "$home/Documents/Kvizor"
cmp -s "$sample" "$home/Documents/Kvizor/slovnik.txt" || fail "first start: the folder has no copy of the sample"

# Second start: the user's changed list is kept as it is.
printf '1 bird vták\n' > "$home/Documents/Kvizor/slovnik.txt"
cp "$home/Documents/Kvizor/slovnik.txt" "$work/users-list"
start "$home"
expect_started_in "second start" "$home/Documents/Kvizor"
cmp -s "$work/users-list" "$home/Documents/Kvizor/slovnik.txt" || fail "second start: the user's list was changed"

# An empty list is still the user's.
: > "$home/Documents/Kvizor/slovnik.txt"
start "$home"
[ ! -s "$home/Documents/Kvizor/slovnik.txt" ] || fail "an empty list of the user's was replaced"

# The documents folder of xdg-user-dirs, under another name.
home=$work/home-xdg
mkdir -p "$home/.config"
echo 'XDG_DOCUMENTS_DIR="$HOME/Dokumenty"' > "$home/.config/user-dirs.dirs"
start "$home"
expect_started_in "xdg-user-dirs" "$home/Dokumenty/Kvizor"
cmp -s "$sample" "$home/Dokumenty/Kvizor/slovnik.txt" || fail "xdg-user-dirs: no copy of the sample"

# A folder the user made, or kvizor-import, without a list gets the sample.
home=$work/home-empty-folder
mkdir -p "$home/Documents/Kvizor"
start "$home"
expect_started_in "empty folder" "$home/Documents/Kvizor"
cmp -s "$sample" "$home/Documents/Kvizor/slovnik.txt" || fail "empty folder: no copy of the sample"

# A symbolic link named slovnik.txt, even a broken one, is never written through.
home=$work/home-link
mkdir -p "$home/Documents/Kvizor"
ln -s "$work/elsewhere.txt" "$home/Documents/Kvizor/slovnik.txt"
start "$home"
expect_started_in "broken link" "$home/Documents/Kvizor"
[ ! -e "$work/elsewhere.txt" ] || fail "broken link: the launcher wrote through the user's link"
[ -L "$home/Documents/Kvizor/slovnik.txt" ] || fail "broken link: the user's link was replaced"

# No folder can be made (the home is a file, which stops root too): the program
# still starts, on the installed sample, and the launcher says why.
echo 'not a folder' > "$work/home-file"
start "$work/home-file"
expect_started_in "no folder" "$prefix/share/kvizor"
grep -q 'starting on the sample' "$work/stderr" || fail "no folder: the launcher gave no reason"

# Arguments are refused: the menu entry passes none.
if start "$work/home-plain" extra; then
    fail "an argument was accepted"
fi
[ ! -f "$work/record" ] || fail "kvizor was started with an argument"

[ "$failures" -eq 0 ] && echo "launcher: all cases pass"
exit $((failures > 0))
