#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A console tool built for Windows, run under wine, gives the same bytes on standard
# output and standard error, and the same exit status, as the Linux build of it on
# the same dictionary, standard input and arguments: no CR added to a line end,
# none taken from the input, a Ctrl-Z (0x1A) of the input read as a byte.
#     same_as_linux.sh TOOL LINUX_PROGRAM WINDOWS_COMMAND...
# TOOL is kvizor-driver or kvizor-check, which chooses the table of cases below.
set -u
tool=$1
linux=$2
shift 2
windows=("$@")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# One case a row: NAME|DICTIONARY|STANDARD INPUT|ARGUMENTS|FILE NAME
# DICTIONARY is printf %b bytes, @PATH a file of the sources, !FUNCTION the output of
# a function below, or empty for no file at all; FILE NAME is slovnik.txt when empty.
# ARGUMENTS are split at blanks.
driver_cases=(
    "whole_run|@examples/slovnik.txt|FormCreate\nclock 43200000\nButton1Click\ntype \"x\"\nButton2Click\nZosloveniny1Click\nButton1Click\nstate\n||"
    "script_with_crlf|1 cat ma\xe8ka\n|FormCreate\r\nclock 5\r\nButton1Click\r\nstate\r\n||"
    "ctrl_z_line_in_the_script|1 a b\n|FormCreate\n\x1a\nstate\n||"
    "ctrl_z_typed|1 a b\n|FormCreate\nclock 1\nButton1Click\ntype \"b\x1a\"\nButton2Click\nstate\n||"
    "script_without_a_last_line_end|1 a b\n|FormCreate\nstate||"
    "dictionary_with_crlf_and_ctrl_z|1 cat ma\xe8ka\r\n2 dog pes\r\n\x1a3 x y\n|FormCreate\nclock 7\nButton1Click\nstate\n||"
    "bare_cr_inside_an_entry|1 ca\rt ma\xe8ka\n|FormCreate\nButton1Click\nstate\n||"
    "ctrl_z_inside_an_entry|1 c\x1aat ma\xe8ka\n|FormCreate\nButton1Click\nstate\n||"
    "invalid_number|1 a b\n2x c d\n|FormCreate\nButton1Click\nstate\n||"
    "missing_dictionary||FormCreate\nButton1Click\nstate\n||"
    "long_entries_across_buffers|!long_entries|FormCreate\nclock 123456\nButton1Click\nstate\n||"
    "help|||--help|"
    "unknown_option|||--frobnicate|"
    "an_argument|||script.txt|"
)
check_cases=(
    "sample|@examples/slovnik.txt|||"
    "crlf|1 cat ma\xe8ka\r\n2 dog pes\r\n|||"
    "bare_cr|1 a b\r2 c d\r|||"
    "ctrl_z_after_a_line|1 a b\n\x1a2 c d\n|||"
    "ctrl_z_inside_a_text|1 a\x1ab c\n|||"
    "byte_order_mark|\xef\xbb\xbf1 a b\n|||"
    "utf16|\xff\xfe1\x00 \x00a\x00 \x00b\x00\n\x00|||"
    "utf8_text|1 cat ma\xc4\x8dka\n|||"
    "list_without_numbers|cat ma\xe8ka\ndog pes\n|||"
    "numbering_faults|1 a b\n3 c d\n3 e f\n2 g\n|||"
    "missing_file||||"
    "named_file|1 a b\n||words.txt|words.txt"
    "dash_is_a_file|1 a b\n||-|-"
    "help|||--help|"
    "version|||--version|"
    "unknown_option|||--frobnicate|"
    "two_files|||a b|"
)
# Entries of more than 300 bytes, CR LF ended, a megabyte in all: the reads end
# inside entries.
long_entries() {
    local i
    for i in $(seq 1 3000); do printf '%d %0300d slovo%d\r\n' "$i" "$i" "$i"; done
}

case $tool in
    kvizor-driver) cases=("${driver_cases[@]}") ;;
    kvizor-check) cases=("${check_cases[@]}") ;;
    *) echo "no cases for $tool" >&2; exit 2 ;;
esac

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
failed=0

# run SIDE COMMAND...: in the side's own folder, with the case's standard input.
run() {
    local side=$1
    shift
    (cd "$work/$side" && exec "$@") < "$work/input" > "$work/$side.out" 2> "$work/$side.err"
    echo $? > "$work/$side.status"
}

for row in "${cases[@]}"; do
    IFS='|' read -r name dictionary input arguments file_name <<< "$row"
    read -r -a args <<< "$arguments"
    file_name=${file_name:-slovnik.txt}
    rm -rf "$work/linux" "$work/windows"
    mkdir -p "$work/linux" "$work/windows"
    case $dictionary in
        "") ;;
        @*) cp "$source_dir/${dictionary#@}" "$work/linux/$file_name" ;;
        !*) "${dictionary#!}" > "$work/linux/$file_name" ;;
        *) printf '%b' "$dictionary" > "$work/linux/$file_name" ;;
    esac
    [ -e "$work/linux/$file_name" ] && cp "$work/linux/$file_name" "$work/windows/$file_name"
    printf '%b' "$input" > "$work/input"

    LC_ALL=C.UTF-8 run linux "$linux" "${args[@]}"
    run windows "${windows[@]}" "${args[@]}"

    for part in status out err; do
        if ! cmp -s "$work/linux.$part" "$work/windows.$part"; then
            echo "$name: the Windows build's $part differs from the Linux build's"
            echo "  Linux:   $(od -An -c "$work/linux.$part" | head -n 4 | tr -s ' ')"
            echo "  Windows: $(od -An -c "$work/windows.$part" | head -n 4 | tr -s ' ')"
            failed=1
        fi
    done
    # A case that printed nothing and failed alike on both sides proves nothing.
    if [ ! -s "$work/linux.out" ] && [ ! -s "$work/linux.err" ]; then
        echo "$name: the Linux build printed nothing"
        failed=1
    fi
done
exit $failed
