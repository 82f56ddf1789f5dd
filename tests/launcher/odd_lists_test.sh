#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Whatever a file manager or an odd home hands the launcher: files that are not
# regular files, names that are not UTF-8 or look like options, folders that cannot
# be made or entered, lists changed behind its back, and an end by a signal. It never
# hangs, never quizzes the wrong dictionary or an old version of a list, and leaves
# nothing behind it. The launcher runs from an installation of its own, as in
# launcher_test.sh, with a stand-in program that records where it was started; each
# case has a home of its own, and every run is bounded by a timeout, which is how a
# hang shows.
#
#   odd_lists_test.sh LAUNCHER SAMPLE KVIZOR-IMPORT
set -euo pipefail

launcher=$1
sample=$2
import_tool=$3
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

# run HOME [ARGUMENT]: the launcher in a fresh environment, started in $work/cwd
# (which holds a slovnik.txt of its own, never to be quizzed), bounded to 20 s. Its
# status in $status, what it said in $work/stderr, where the program started in
# $work/record (none: it did not start). $extra_env adds variables.
mkdir -p "$work/cwd"
printf '1 wrong dictionary\n' > "$work/cwd/slovnik.txt"
run() {
    rm -f "$work/record"
    status=0
    (cd "$work/cwd" && env -i PATH=/usr/bin:/bin HOME="$1" LANG=C.UTF-8 KVIZOR_TEST_RECORD="$work/record" \
        ${extra_env:-} timeout 20 "$prefix/libexec/kvizor/kvizor-launcher" "${@:2}") 2> "$work/stderr" || status=$?
    [ "$status" -ne 124 ] || fail "$case: the launcher hung ($(cat "$work/stderr"))"
}
expect_started_in() {
    if [ ! -f "$work/record" ]; then
        fail "$case: the program did not start (status $status: $(cat "$work/stderr"))"
    elif [ "$(head -n 1 "$work/record")" != "$1" ]; then
        fail "$case: the program started in $(head -n 1 "$work/record"), not $1"
    fi
}
expect_refused_saying() {
    [ ! -f "$work/record" ] || fail "$case: the program started in $(head -n 1 "$work/record")"
    [ "$status" -eq 2 ] || fail "$case: status $status, not 2"
    grep -qF -- "$1" "$work/stderr" || fail "$case: the launcher said '$(cat "$work/stderr")', not '$1'"
}
# Nothing of the launcher's own (a staging folder, a pending dictionary) anywhere in $1.
expect_nothing_left_in() {
    local left
    left=$(find "$1" \( -name '.kvizor-import-*' -o -name '.slovnik.txt.*' -o -name '.kvizor-folder-*' \) 2>/dev/null || true)
    [ -z "$left" ] || fail "$case: left behind $left"
}
new_home() {
    home=$work/home-$1
    mkdir -p "$home"
    kvizor=$home/Documents/Kvizor
}
clean_list='english,slovak\ncat,mačka\ndog,pes\n'
mkdir -p "$work/lists"

# ---- Files that are not regular files --------------------------------------------------
case="a FIFO as the list"
new_home fifo-list
mkfifo "$work/lists/fifo.csv"
run "$home" "$work/lists/fifo.csv"
expect_refused_saying "is a FIFO"
[ ! -e "$home/Documents" ] || fail "$case: a folder was made: $(find "$home/Documents")"

case="a link to a FIFO as the list"
new_home fifo-link
ln -s "$work/lists/fifo.csv" "$work/lists/fifo-link.csv"
run "$home" "$work/lists/fifo-link.csv"
expect_refused_saying "is a FIFO"

case="a device as the list"
new_home device-list
ln -s /dev/zero "$work/lists/zero.csv"
run "$home" "$work/lists/zero.csv"
expect_refused_saying "is a device"

case="a FIFO as the folder's mark"
new_home fifo-mark
mkdir -p "$kvizor/words"
mkfifo "$kvizor/words/.kvizor-list"
printf "$clean_list" > "$work/lists/words.csv"
run "$home" "$work/lists/words.csv"
expect_started_in "$kvizor/words (2)"

case="a FIFO as user-dirs.dirs"
new_home fifo-user-dirs
mkdir -p "$home/.config"
mkfifo "$home/.config/user-dirs.dirs"
run "$home"
expect_started_in "$kvizor"
help_status=0
env -i PATH=/usr/bin:/bin HOME="$home" timeout 20 "$import_tool" --help > "$work/help" 2>&1 || help_status=$?
[ "$help_status" -eq 0 ] || fail "$case: kvizor-import --help ended with $help_status ($(head -c 300 "$work/help"))"

case="user-dirs.dirs a link to a device"
new_home device-user-dirs
mkdir -p "$home/.config"
ln -s /dev/zero "$home/.config/user-dirs.dirs"
run "$home"
expect_started_in "$kvizor"

# ---- Lists that cannot be read ----------------------------------------------------------
case="a dangling link as the list"
new_home dangling
ln -s "$work/lists/gone.csv" "$work/lists/dangling.csv"
run "$home" "$work/lists/dangling.csv"
expect_refused_saying "cannot be read: No such file or directory"
[ ! -e "$home/Documents" ] || fail "$case: a folder was made: $(find "$home/Documents")"

case="a list with nothing to ask"
new_home nothing
printf 'english,slovak\ndog,\n' > "$work/lists/nothing.csv"
run "$home" "$work/lists/nothing.csv"
[ ! -f "$work/record" ] || fail "$case: the program started"
[ ! -e "$home/Documents" ] || fail "$case: a folder was made: $(find "$home/Documents")"

# ---- Folders --------------------------------------------------------------------------------
case="a dictionary whose folder cannot be entered"
new_home no-folder
run "$home" "$work/no-such-folder/slovnik.txt"
expect_refused_saying "cannot enter $work/no-such-folder"

case="a missing home"
run "$work/no-such-home"
expect_started_in "$prefix/share/kvizor"
grep -q "does not exist.*starting on the sample" "$work/stderr" || fail "$case: the launcher said '$(cat "$work/stderr")'"
[ ! -e "$work/no-such-home" ] || fail "$case: the home was made"
case="a missing home, with a list"
printf "$clean_list" > "$work/lists/words.csv"
run "$work/no-such-home" "$work/lists/words.csv"
expect_refused_saying "the home folder $work/no-such-home does not exist"
[ ! -e "$work/no-such-home" ] || fail "$case: the home was made"

case="a home that is a file"
echo 'not a folder' > "$work/home-file"
run "$work/home-file" "$work/lists/words.csv"
expect_refused_saying "$work/home-file is a file, not a folder"

case="a Kvizor folder that is a dangling link"
new_home dangling-kvizor
mkdir -p "$home/Documents"
ln -s "$work/gone-folder" "$kvizor"
run "$home" "$work/lists/words.csv"
expect_refused_saying "$kvizor is a symbolic link to $work/gone-folder, which does not exist"

case="a folder where the dictionary should be"
new_home folder-dictionary
run "$home" "$work/lists/words.csv"
expect_started_in "$kvizor/words"
rm "$kvizor/words/slovnik.txt"
mkdir "$kvizor/words/slovnik.txt"
run "$home" "$work/lists/words.csv"
expect_refused_saying "slovnik.txt there is a folder"
run "$home" "$work/lists/words.csv"
expect_nothing_left_in "$kvizor"

# ---- Names ------------------------------------------------------------------------------------
case="a name outside UTF-8"
new_home latin2
printf "$clean_list" > "$work/lists/"$'\xe8\xed'".csv"
run "$home" "$work/lists/"$'\xe8\xed'".csv"
expect_started_in "$kvizor/čí"

case="a name outside UTF-8 that cannot be read"
ln -s "$work/lists/gone.csv" "$work/lists/"$'\xe8'"-gone.csv"
run "$home" "$work/lists/"$'\xe8'"-gone.csv"
expect_refused_saying '\xE8-gone.csv: the list cannot be read'

case="a list named as Qt's options"
new_home options
printf "$clean_list" > "$work/cwd/-widgetcount"
extra_env=QT_QPA_PLATFORM=offscreen run "$home" -widgetcount
expect_started_in "$kvizor/-widgetcount"
! grep -q "Widgets left" "$work/stderr" || fail "$case: Qt took the list's name as its option"
rm "$work/cwd/-widgetcount"

for name in '..csv' '...' '.csv'; do
    case="a list named $name"
    new_home "dots$name"
    printf "$clean_list" > "$work/lists/$name"
    run "$home" "$work/lists/$name"
    expect_started_in "$kvizor/$name"
done

case="two lists of the longest name"
new_home long
long=$(printf 'a%.0s' $(seq 251)).csv
mkdir -p "$work/lists/one" "$work/lists/two"
printf "$clean_list" > "$work/lists/one/$long"
printf "$clean_list" > "$work/lists/two/$long"
run "$home" "$work/lists/one/$long"
expect_started_in "$kvizor/$(printf 'a%.0s' $(seq 248))"
run "$home" "$work/lists/two/$long"
expect_started_in "$kvizor/$(printf 'a%.0s' $(seq 248)) (2)"

case="a dictionary past the file size limit"
new_home file-size
for i in $(seq 400); do printf 'word%d,slovo%d\n' "$i" "$i"; done > "$work/lists/big.csv"
rm -f "$work/record"
status=0
(ulimit -f 4 && cd "$work/cwd" && env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 KVIZOR_TEST_RECORD="$work/record" \
    timeout 20 "$prefix/libexec/kvizor/kvizor-launcher" "$work/lists/big.csv") 2> "$work/stderr" || status=$?
expect_refused_saying "File too large"
expect_nothing_left_in "$home"

# ---- A list changed behind the launcher's back -----------------------------------------------
# Each change is followed by an opening that must import the new version; the folder's
# dictionary is marked first, so a quiz on the old one shows.
dictionary_has() { grep -aq "$1" "$kvizor/words/slovnik.txt" 2>/dev/null; }
new_home stale
list=$work/lists/stale/words.csv
mkdir -p "$work/lists/stale"
printf 'english,slovak\ncat,mačka\n' > "$list"
run "$home" "$list"
expect_started_in "$kvizor/words"

case="the same list again, unchanged"
printf '1 edited here\n' > "$kvizor/words/slovnik.txt"
run "$home" "$list"
dictionary_has 'edited here' || fail "$case: imported again over the folder's edited dictionary"

case="an older copy put over the list with cp -p"
printf 'english,slovak\nowl,sova\n' > "$work/older.csv"
touch -d '2 days ago' "$work/older.csv"
cp -p "$work/older.csv" "$list"
run "$home" "$list"
dictionary_has sova || fail "$case: the old version was quizzed"

case="an older copy moved over the list"
printf 'english,slovak\nfox,líška\n' > "$work/older.csv"
touch -d '2 days ago' "$work/older.csv"
mv "$work/older.csv" "$list"
run "$home" "$list"
dictionary_has fox || fail "$case: the old version was quizzed"

case="an edit that kept the old time with touch -r"
touch -d '3 days ago' "$work/reference"
touch -r "$work/reference" "$list"
run "$home" "$list"
printf 'english,slovak\nfrog,žaba\n' > "$list"
touch -r "$work/reference" "$list"
run "$home" "$list"
dictionary_has 'aba' || fail "$case: the old version was quizzed"

case="a list of a time in the future"
printf 'english,slovak\nbee,včela\n' > "$list"
touch -d 'next year' "$list"
run "$home" "$list"
dictionary_has 'ela' || fail "$case: the new version was not imported"
printf '1 edited here\n' > "$kvizor/words/slovnik.txt"
run "$home" "$list"
dictionary_has 'edited here' || fail "$case: imported again at each opening, over the folder's edits"
expect_nothing_left_in "$kvizor"

# ---- An end by a signal while the report is open -----------------------------------------------
for signal in TERM HUP; do
    case="SIG$signal while the report is open"
    new_home "signal-$signal"
    printf 'english,slovak\ncat,mačka\ndog,\n' > "$work/lists/report.csv"
    (cd "$work/cwd" && exec env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        KVIZOR_TEST_RECORD="$work/record" "$prefix/libexec/kvizor/kvizor-launcher" "$work/lists/report.csv") \
        2> "$work/stderr" &
    pid=$!
    # The import is written (its summary is on stderr) before the report opens.
    # (Under the sanitizers on a busy machine that can take many seconds.)
    import_written() { grep -q 'entry written' "$work/stderr"; }
    wait_until 120 import_written || fail "$case: the import did not finish ($(cat "$work/stderr"))"
    # Then its thread waits for the person, in the report's event loop.
    launcher_sleeps() { [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" = S ]; }
    wait_until 120 launcher_sleeps
    kill -"$signal" "$pid"
    signal_status=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "$case: the launcher did not end"
    wait "$pid" || signal_status=$?
    [ "$signal_status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$case: ended with status $signal_status"
    [ ! -e "$kvizor/report" ] || fail "$case: a folder was made: $(find "$kvizor/report")"
    expect_nothing_left_in "$home"
done

[ "$failures" -eq 0 ] && echo "odd lists: all cases pass"
exit $((failures > 0))
