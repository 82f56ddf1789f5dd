#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A word list opened from a file manager, with the real freedesktop stack: the build
# installed into a prefix of the test's own (cmake --install --prefix), the MIME and
# desktop-entry databases updated over it, gio asked what opens a type, and
# `gio launch ENTRY FILE` (what a file manager runs) on an Xvfb of its own, with a
# private HOME and XDG folders. Usage:
#   open_with_test.sh BUILD-DIR
set -euo pipefail

build=$(realpath "$1")
test_name=open_with_test
here=$(dirname "$(realpath "$0")")
# shellcheck source=../window/x_session.sh
source "$here/../window/x_session.sh"
for tool in gio update-mime-database update-desktop-database cmake; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# ---- Installed and registered ---------------------------------------------------------
prefix="$work/the prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"
entry=$prefix/share/applications/sk.kvizor.Kvizor.desktop
launcher=$prefix/libexec/kvizor/kvizor-launcher
[[ -f $entry ]] || fail "no desktop entry at $entry"

home=$work/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export XDG_CONFIG_DIRS=$work/no-system-config XDG_DATA_DIRS="$prefix/share:/usr/share"
unset XDG_CURRENT_DESKTOP
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
kvizor_folder=$home/Documents/Kvizor
update-mime-database "$prefix/share/mime" || fail "update-mime-database failed"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database failed"

# The entry starts the launcher that was installed, under this prefix, not the
# one the build was configured for.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line == "\"$launcher\" %f" ]] || fail "the entry's Exec= is $exec_line, not the installed $launcher"

for type in text/csv text/tab-separated-values application/x-kvtml; do
    gio mime "$type" >"$work/gio-mime" 2>&1 || true
    grep -q 'sk\.kvizor\.Kvizor\.desktop' "$work/gio-mime" || fail "gio mime $type does not list the entry: $(cat "$work/gio-mime")"
done
# Offered for the office files and pages people keep their lists in, but never their
# default: beside the programs made for them, installed where the package installs
# Kvizor (stand-ins under Debian's names), GLib still picks those.
office_types=(application/vnd.openxmlformats-officedocument.spreadsheetml.sheet
    application/vnd.oasis.opendocument.spreadsheet application/vnd.ms-excel
    application/vnd.openxmlformats-officedocument.wordprocessingml.document
    application/vnd.oasis.opendocument.text text/html)
stand_in() {  # NAME TYPES
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=true %%f\nMimeType=%s\n' "$1" "$2" \
        >"$prefix/share/applications/$1.desktop"
}
stand_in libreoffice-calc 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet;application/vnd.oasis.opendocument.spreadsheet;application/vnd.ms-excel;'
stand_in libreoffice-writer 'application/vnd.openxmlformats-officedocument.wordprocessingml.document;application/vnd.oasis.opendocument.text;'
stand_in firefox-esr 'text/html;'
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database failed"
for type in "${office_types[@]}"; do
    gio mime "$type" >"$work/gio-mime" 2>&1 || true
    grep -q 'sk\.kvizor\.Kvizor\.desktop' "$work/gio-mime" || fail "gio mime $type does not list the entry: $(cat "$work/gio-mime")"
    if grep -q '^Default application.*sk\.kvizor\.Kvizor\.desktop' "$work/gio-mime"; then
        fail "Kvizor is the default for $type: $(cat "$work/gio-mime")"
    fi
done
# Nor a default of its own anywhere: the package names none.
if grep -rqs 'sk\.kvizor\.Kvizor' "$prefix/share/applications/mimeapps.list" "$prefix/share/applications/defaults.list"; then
    fail "the package names Kvizor as a default"
fi
rm "$prefix/share/applications/"{libreoffice-calc,libreoffice-writer,firefox-esr}.desktop
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database failed"

# Not every text file's program: text/plain has no entry of ours, so where a desktop
# names no default for it, GLib cannot pick Kvizor.
gio mime text/plain >"$work/gio-mime" 2>&1 || true
if grep -q 'sk\.kvizor\.Kvizor\.desktop' "$work/gio-mime"; then
    fail "Kvizor handles text/plain: $(cat "$work/gio-mime")"
fi

lists=$work/lists
mkdir -p "$lists/school" "$lists/home" "$lists/own"
kvtml_two() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<kvtml version="2.0">\n<identifiers>'
    printf '<identifier id="0"><name>English</name><locale>en</locale></identifier>'
    printf '<identifier id="1"><name>Slovensky</name><locale>sk</locale></identifier></identifiers>\n<entries>\n'
    printf '<entry id="0"><translation id="0"><text>cat</text></translation><translation id="1"><text>mačka</text></translation></entry>\n'
    printf '<entry id="1"><translation id="0"><text>dog</text></translation><translation id="1"><text>pes</text></translation></entry>\n'
    printf '</entries>\n</kvtml>\n'
}
kvtml_two >"$lists/school/zvierata.kvtml"
type=$(gio info -a standard::content-type "$lists/school/zvierata.kvtml" | sed -n 's/^ *standard::content-type: //p')
[[ $type == application/x-kvtml ]] || fail "zvierata.kvtml is typed $type, not application/x-kvtml"

printf 'english,slovak\ncat,mačka\ndog,pes\n' >"$lists/school/words.csv"
printf 'bird,vták\nfish,ryba\n' >"$lists/home/words.csv"
printf 'english,slovak\ncat,mačka\ndog,\nice cream,zmrzlina\n' >"$lists/school/left-out.csv"
printf 'english,slovak\n,mačka\ndog,\n' >"$lists/school/nothing.csv"
printf '1 cat ma\xe8ka\n2 dog pes\n' >"$lists/own/slovnik.txt"
printf 'cat\tmačka\n' >"$lists/school/tabs.tsv"
sums_before=$(cd "$lists" && find . -type f -exec sha256sum {} + | sort)

start_x_server

# ---- Opening ------------------------------------------------------------------------
# The window of class $1 (kvizor: the quiz; kvizor-launcher: its dialog), once one shows.
wait_for_class() {
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null | head -n 1) && [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
class_shows() { [[ -n $(xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null) ]]; }

# The quiz's process and the folder it runs in, as quiz_pid and folder.
find_quiz() {
    quiz_pid=$(xdotool getwindowpid "$1") || fail "the quiz window has no process"
    folder=$(readlink "/proc/$quiz_pid/cwd")
}

end_quiz() {
    kill "$quiz_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$quiz_pid" 2>/dev/null || break; sleep 0.1; done
    for _ in $(seq 50); do class_shows kvizor || break; sleep 0.1; done
}

# Whether the process $1 has ended (a zombie has: nothing of it runs on). The
# launcher starts the quiz in its own place, so once it has ended no quiz can come of it.
process_ended() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d ' ' -f 1)
    [[ -z $state || $state == Z ]]
}

# Closes the report $1 by the key $2 and waits until the launcher has ended without a
# quiz ($3 names the case).
close_report_without_quiz() {
    local launcher_pid
    launcher_pid=$(xdotool getwindowpid "$1") || fail "$3: the report has no process"
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    wait_until 30 process_ended "$launcher_pid" || true
    class_shows kvizor && fail "$3: a quiz started"
    process_ended "$launcher_pid" || fail "$3: the launcher went on after the report closed"
    class_shows kvizor-launcher && fail "$3: the report is still there"
    return 0
}

# Opens $1 as a file manager does; the launcher's log in $work/launch.log.
open_list() {
    gio launch "$entry" "$1" >"$work/launch.log" 2>&1 || fail "gio launch $1 failed: $(cat "$work/launch.log")"
}

# Opens $1, expects no dialog and the quiz in folder $2 on a dictionary of $3.
expect_quiz_in() {
    open_list "$1"
    local window
    window=$(wait_for_class kvizor) || fail "$1: no quiz window came up"
    class_shows kvizor-launcher && fail "$1: a dialog came before the quiz of a clean list"
    find_quiz "$window"
    [[ $folder == "$2" ]] || fail "$1: the quiz runs in $folder, not $2"
    if [[ -n ${3:-} ]]; then
        printf "$3" | cmp -s - "$2/slovnik.txt" || fail "$1: $2/slovnik.txt holds $(od -c "$2/slovnik.txt" | head -n 3)"
    fi
    end_quiz
}

expect_quiz_in "$lists/school/words.csv" "$kvizor_folder/words" '1 cat ma\xe8ka\n2 dog pes\n'
expect_quiz_in "$lists/school/zvierata.kvtml" "$kvizor_folder/zvierata" '1 cat ma\xe8ka\n2 dog pes\n'
expect_quiz_in "$lists/school/tabs.tsv" "$kvizor_folder/tabs" '1 cat ma\xe8ka\n'
# The same name from another folder: a folder of its own.
expect_quiz_in "$lists/home/words.csv" "$kvizor_folder/words (2)" '1 bird vt\xe1k\n2 fish ryba\n'
# A dictionary is quizzed where it is.
expect_quiz_in "$lists/own/slovnik.txt" "$lists/own"

# The same list again, as it was: the same folder, not imported again, so what the
# user changed in the folder's dictionary stays.
printf '1 changed here\n' >"$kvizor_folder/words/slovnik.txt"
expect_quiz_in "$lists/school/words.csv" "$kvizor_folder/words" '1 changed here\n'
# A list whose file changed in any way (here only its times) is imported again, even
# to a time older than its dictionary's.
touch -d '1 hour ago' "$lists/school/words.csv"
expect_quiz_in "$lists/school/words.csv" "$kvizor_folder/words" '1 cat ma\xe8ka\n2 dog pes\n'

# ---- The report before the quiz -------------------------------------------------------
# Escape cancels: no quiz, and nothing of the import is kept, so the next opening
# reports again.
open_list "$lists/school/left-out.csv"
dialog=$(wait_for_class kvizor-launcher) || fail "left-out.csv: no dialog came up"
class_shows kvizor && fail "left-out.csv: the quiz started before its report was read"
close_report_without_quiz "$dialog" Escape "left-out.csv, the report cancelled by Escape"
# The list's folder is made only with its dictionary: a cancelled import leaves none.
[[ ! -e $kvizor_folder/left-out ]] || fail "left-out.csv: a cancelled import left $(find "$kvizor_folder/left-out")"
leftover=$(cd "$kvizor_folder" && find . -name '.kvizor-import-*')
[[ -z $leftover ]] || fail "left-out.csv: a cancelled import left $leftover"

# Return starts the quiz.
open_list "$lists/school/left-out.csv"
dialog=$(wait_for_class kvizor-launcher) || fail "left-out.csv opened again: no report came up"
class_shows kvizor && fail "left-out.csv: the quiz started before its report was read"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key --clearmodifiers Return
window=$(wait_for_class kvizor) || fail "left-out.csv: Return on the report did not start the quiz"
find_quiz "$window"
[[ $folder == "$kvizor_folder/left-out" ]] || fail "left-out.csv: the quiz runs in $folder"
printf '1 cat ma\xe8ka\n2 ice cream zmrzlina\n' | cmp -s - "$folder/slovnik.txt" || fail "left-out.csv: the dictionary is $(cat "$folder/slovnik.txt")"
end_quiz

# Nothing to ask: a dialog, and never a quiz.
open_list "$lists/school/nothing.csv"
dialog=$(wait_for_class kvizor-launcher) || fail "nothing.csv: no dialog came up"
close_report_without_quiz "$dialog" Return "nothing.csv, a list with nothing to ask"
[[ ! -e $kvizor_folder/nothing ]] || fail "nothing.csv: a folder was made: $(find "$kvizor_folder/nothing")"

# ---- The user's files -------------------------------------------------------------------
sums_after=$(cd "$lists" && find . -type f -exec sha256sum {} + | sort)
[[ $sums_after == "$sums_before" ]] || fail "the lists' folders changed: $(diff <(echo "$sums_before") <(echo "$sums_after"))"
folders=$(cd "$kvizor_folder" && find . -mindepth 1 -maxdepth 1 | sort | tr '\n' ' ')
[[ $folders == "./left-out ./tabs ./words ./words (2) ./zvierata " ]] ||
    fail "the Kvizor folder holds $folders"

echo "open_with_test: passed"
