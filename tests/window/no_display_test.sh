#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program, and the launcher given a list whose report would show, started where
# no display can be opened: no DISPLAY at all, an empty one, and a DISPLAY with no X
# server behind it. Each time it prints one plain line saying so and ends with
# status 1: no advice to reinstall, no abort and no core file in the folder it runs
# in. Usage: no_display_test.sh KVIZOR-EXECUTABLE LAUNCHER-EXECUTABLE
set -euo pipefail

kvizor=$(realpath "$1")
launcher=$(realpath "$2")
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
failed=0

# A list with a pair left out, so that the launcher would show its report.
printf 'english,slovak\ncat,ma\xc4\x8dka\ndog\n' >"$work/words.csv"

# $1: the case's name; $2: the one line it must print; the rest: environment
# assignments for the run, then the command.
run_without_display() {
    local name=$1 wanted=$2
    shift 2
    local folder=$work/$name
    mkdir -p "$folder/home"
    printf '1 cat ma\xe8ka\n' >"$folder/slovnik.txt"
    local status=0
    (cd "$folder" && ulimit -c unlimited && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        HOME="$folder/home" "$@" >"$work/$name.out" 2>"$work/$name.err") || status=$?
    local problems=()
    [[ $status -eq 1 ]] || problems+=("exit status $status, not 1")
    [[ ! -s $work/$name.out ]] || problems+=("it wrote to standard output")
    [[ $(wc -l <"$work/$name.err") -eq 1 ]] || problems+=("not one line on standard error")
    [[ $(head -n 1 "$work/$name.err") == "$wanted" ]] || problems+=("not the line \"$wanted\"")
    compgen -G "$folder/core*" >/dev/null && problems+=("a core file was left")
    if ((${#problems[@]})); then
        printf 'no_display_test: %s: %s\n' "$name" "$(IFS=';'; echo "${problems[*]}")" >&2
        sed 's/^/    /' "$work/$name.err" >&2
        failed=1
    else
        echo "no_display_test: $name: $(cat "$work/$name.err")"
    fi
}

run_without_display no-display-variable 'kvizor: no display could be opened (DISPLAY is not set)' "$kvizor"
run_without_display empty-display-variable 'kvizor: no display could be opened (DISPLAY is not set)' \
    DISPLAY= "$kvizor"
# A display number no X server here has.
run_without_display no-server-behind 'kvizor: no display could be opened (DISPLAY=:65000)' DISPLAY=:65000 "$kvizor"
# Without DISPLAY at all the launcher asks for no display: it imports as in a
# terminal and the program says the line (tests/launcher/launcher_test.sh).
run_without_display launcher-empty-display-variable \
    'kvizor-launcher: no display could be opened (DISPLAY is not set)' DISPLAY= "$launcher" "$work/words.csv"
run_without_display launcher-no-server-behind 'kvizor-launcher: no display could be opened (DISPLAY=:65000)' \
    DISPLAY=:65000 "$launcher" "$work/words.csv"

exit "$failed"
