#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program started where no display can be opened: no DISPLAY at all, and a
# DISPLAY with no X server behind it. Each time it prints one plain line saying so
# and ends with status 1: no advice to reinstall, no abort and no core file in the
# dictionary's folder. Usage: no_display_test.sh KVIZOR-EXECUTABLE
set -euo pipefail

kvizor=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# $1: the case's name; the rest: environment assignments for the run.
run_without_display() {
    local name=$1
    shift
    local folder=$work/$name
    mkdir "$folder"
    printf '1 cat ma\xe8ka\n' >"$folder/slovnik.txt"
    local status=0
    (cd "$folder" && ulimit -c unlimited && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        "$kvizor" >"$work/$name.out" 2>"$work/$name.err") || status=$?
    local problems=()
    [[ $status -eq 1 ]] || problems+=("exit status $status, not 1")
    [[ ! -s $work/$name.out ]] || problems+=("it wrote to standard output")
    [[ $(wc -l <"$work/$name.err") -eq 1 ]] || problems+=("not one line on standard error")
    grep -q '^kvizor: no display could be opened' "$work/$name.err" || problems+=("no line saying no display could be opened")
    compgen -G "$folder/core*" >/dev/null && problems+=("a core file was left")
    if ((${#problems[@]})); then
        printf 'no_display_test: %s: %s\n' "$name" "$(IFS=';'; echo "${problems[*]}")" >&2
        sed 's/^/    /' "$work/$name.err" >&2
        failed=1
    else
        echo "no_display_test: $name: $(cat "$work/$name.err")"
    fi
}

run_without_display no-display-variable
# A display number no X server here has.
run_without_display no-server-behind DISPLAY=:65000

exit "$failed"
