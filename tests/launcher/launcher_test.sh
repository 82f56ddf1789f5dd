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
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# shellcheck source=installed_launcher.sh
source "$(dirname "${BASH_SOURCE[0]}")/installed_launcher.sh"
install_launcher "$launcher" "$sample"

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
# The copy has the mode of any new file of the user's, not the temporary file's 600.
wanted_mode=$(printf '%o' $((0666 & ~0$(umask))))
[ "$(stat -c %a "$home/Documents/Kvizor/slovnik.txt")" = "$wanted_mode" ] ||
    fail "first start: the copy has mode $(stat -c %a "$home/Documents/Kvizor/slovnik.txt"), not $wanted_mode"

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

# More than one argument is refused: the entry passes one list at most.
if start "$work/home-plain" one.csv two.csv; then
    fail "two arguments were accepted"
fi
[ ! -f "$work/record" ] || fail "kvizor was started with two arguments"

# Two first starts at the same moment, eight at a time: every one starts in the
# user's folder, on a whole copy of the sample, and none says it could not.
for round in 1 2 3 4 5 6 7 8 9 10; do
    home=$work/home-race-$round
    mkdir -p "$home"
    pids=()
    for one in 1 2 3 4 5 6 7 8; do
        (cd / && env -i PATH=/usr/bin:/bin HOME="$home" KVIZOR_TEST_RECORD="$work/race-$round-$one" \
            "$prefix/libexec/kvizor/kvizor-launcher") 2> "$work/race-$round-$one.stderr" &
        pids+=($!)
    done
    wait "${pids[@]}" || true
    for one in 1 2 3 4 5 6 7 8; do
        if [ "$(head -n 1 "$work/race-$round-$one" 2>/dev/null)" != "$home/Documents/Kvizor" ]; then
            fail "start $one of 8 at once: not in the user's folder ($(cat "$work/race-$round-$one.stderr"))"
        fi
    done
    cmp -s "$sample" "$home/Documents/Kvizor/slovnik.txt" || fail "8 starts at once: the folder's list is not the sample"
    leftover=$(find "$home/Documents/Kvizor" -mindepth 1 ! -name slovnik.txt)
    [ -z "$leftover" ] || fail "8 starts at once left $leftover"
done

# user-dirs.dirs read by its own rules: the folder is the one xdg-user-dir names,
# shell escapes and all. (xdg-user-dir echoes the value through dash, whose echo
# takes \c and the like as its own escapes: the unit test has those lines.)
for line in 'XDG_DOCUMENTS_DIR="$HOME/Moje \$dok"' 'XDG_DOCUMENTS_DIR="$HOME/a\"b"' \
            'XDG_DOCUMENTS_DIR=$HOME/Moje\ veci' 'XDG_DOCUMENTS_DIR="$HOME/Dokumenty školy"'; do
    home=$work/home-escapes
    rm -rf "$home"
    mkdir -p "$home/.config"
    printf '%s\n' "$line" > "$home/.config/user-dirs.dirs"
    named=$(env -i PATH=/usr/bin:/bin HOME="$home" xdg-user-dir DOCUMENTS)
    start "$home"
    expect_started_in "user-dirs.dirs line $line" "$named/Kvizor"
done

# An empty entry is no folder: ~/Documents, not a folder named "" or the home.
home=$work/home-empty-entry
mkdir -p "$home/.config"
echo 'XDG_DOCUMENTS_DIR=""' > "$home/.config/user-dirs.dirs"
start "$home"
expect_started_in "empty XDG_DOCUMENTS_DIR" "$home/Documents/Kvizor"

# No home folder: the sample, with a message, and no folder made anywhere (as root
# HOME unset once made /Documents/Kvizor).
documents_before=$([ -e /Documents ] && echo yes || echo no)
rm -f "$work/record"
(cd / && env -i PATH=/usr/bin:/bin KVIZOR_TEST_RECORD="$work/record" \
    "$prefix/libexec/kvizor/kvizor-launcher") 2> "$work/stderr"
expect_started_in "HOME unset" "$prefix/share/kvizor"
grep -q 'no home folder.*starting on the sample' "$work/stderr" || fail "HOME unset: the message is '$(cat "$work/stderr")'"
if [ "$documents_before" = no ] && [ -e /Documents ]; then
    fail "HOME unset: /Documents was made"
fi

# A list opened eight times at the same moment (no display: no report): one folder
# of its own, every start in it, on the whole list.
home=$work/home-lists
mkdir -p "$home" "$work/lists"
printf 'english,slovak\ncat,mačka\ndog,pes\n' > "$work/lists/words.csv"
pids=()
for one in 1 2 3 4 5 6 7 8; do
    (cd / && env -i PATH=/usr/bin:/bin HOME="$home" KVIZOR_TEST_RECORD="$work/list-$one" \
        "$prefix/libexec/kvizor/kvizor-launcher" "$work/lists/words.csv") 2> "$work/list-$one.stderr" &
    pids+=($!)
done
wait "${pids[@]}" || true
for one in 1 2 3 4 5 6 7 8; do
    if [ "$(head -n 1 "$work/list-$one" 2>/dev/null)" != "$home/Documents/Kvizor/words" ]; then
        fail "list opening $one of 8 at once: not in the list's folder ($(tail -n 1 "$work/list-$one.stderr"))"
    fi
done
printf '1 cat ma\xe8ka\n2 dog pes\n' | cmp -s - "$home/Documents/Kvizor/words/slovnik.txt" ||
    fail "8 openings at once: the folder's dictionary is not the list's"
made=$(cd "$home/Documents/Kvizor" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$made" = "./words ./words/.kvizor-list ./words/slovnik.txt " ] || fail "8 openings at once made $made"
[ "$(ls "$work/lists")" = words.csv ] || fail "8 openings at once wrote beside the list: $(ls "$work/lists")"

[ "$failures" -eq 0 ] && echo "launcher: all cases pass"
exit $((failures > 0))
