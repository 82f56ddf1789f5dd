#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Windows' own error numbers for the dictionary, through the driver's failure lines
# and the checker's findings, under wine: a missing file is 2, a folder missing from
# the path (here the current folder, removed while the driver runs) 3, a folder in
# place of the file 5, access denied (Windows opens no folder for reading).
#     file_errors.sh WINE_RUN DRIVER.exe CHECK.exe
set -u
wine_run=$1
driver=$2
check=$3
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
trap 'exec 7>&- 2> /dev/null; private_env_cleanup' EXIT
failed=0

# The lines a start and a draw print when both fail with FAILURE.
failed_start_and_draw() {
    printf '%s\ncaption Label1 ""\ncaption Label7 ""\nmemo ""\n%s\n' "$1" "$1"
}

# driver_case NAME EXPECTED_FAILURE_LINE MAKE...: in a fresh folder made ready by
# the command MAKE, a start and a draw.
driver_case() {
    local name=$1 failure=$2
    shift 2
    local folder=$work/$name
    mkdir -p "$folder"
    (cd "$folder" && "$@")
    (cd "$folder" && printf 'FormCreate\nButton1Click\n' | "$wine_run" "$driver") > "$work/$name.out" 2>&1
    if ! cmp -s <(failed_start_and_draw "$failure") "$work/$name.out"; then
        echo "$name: the driver printed"
        cat "$work/$name.out"
        echo "wanted"
        failed_start_and_draw "$failure"
        failed=1
    fi
}

driver_case missing_file 'failure 2 "File not found."' true
driver_case folder_in_place_of_the_file 'failure 5 "File access denied."' mkdir slovnik.txt

# The current folder removed between the start and the draw: the relative name
# resolves against a folder that is no more.
gone=$work/gone
mkdir -p "$gone"
printf '1 a b\n' > "$gone/slovnik.txt"
mkfifo "$work/commands"
(cd "$gone" && exec "$wine_run" "$driver") < "$work/commands" > "$work/gone.out" 2>&1 &
running=$!
exec 7> "$work/commands"
printf 'FormCreate\nstate\n' >&7
# The start has counted the file once the state shows its count.
for _ in $(seq 1 600); do
    grep -q '^state .*entryCount=1 ' "$work/gone.out" 2> /dev/null && break
    kill -0 "$running" 2> /dev/null || break
    sleep 0.1
done
rm -rf "$gone"
printf 'Button1Click\n' >&7
exec 7>&-
wait "$running"
last=$(tail -n 1 "$work/gone.out")
if [ "$last" != 'failure 3 "Invalid filename."' ]; then
    echo "current_folder_removed: the draw ended with: $last"
    cat "$work/gone.out"
    failed=1
fi

# The checker: its findings name the same failures.
check_case() {
    local name=$1 path=$2 want=$3
    shift 3
    local folder=$work/check-$name
    mkdir -p "$folder"
    (cd "$folder" && "$@")
    local got status
    got=$(cd "$folder" && "$wine_run" "$check" "$path" 2>&1)
    status=$?
    if [ "$got" != "$want" ] || [ "$status" != 2 ]; then
        echo "check $name: exit status $status, printed: $got"
        echo "wanted exit status 2 and: $want"
        failed=1
    fi
}
check_case missing_file slovnik.txt 'slovnik.txt: error: File not found' true
check_case missing_folder 'words\slovnik.txt' 'words\slovnik.txt: error: Invalid filename' true
check_case folder slovnik.txt 'slovnik.txt: error: File access denied' mkdir slovnik.txt
exit $failed
