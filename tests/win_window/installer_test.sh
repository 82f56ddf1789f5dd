#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# installer_test.sh SETUP.EXE PROBE.EXE SAMPLE
#
# The Windows installer under wine, as a user without an administrator's rights
# uses it: a silent installation, the program started from the Start-menu shortcut
# in the user's Documents\Kvizor with the sample dictionary, a reinstallation that
# keeps the user's own dictionary, and a silent uninstallation that takes the program
# and the shortcut and leaves Documents\Kvizor. A prefix and an X server of its own.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: installer_test.sh SETUP.EXE PROBE.EXE SAMPLE" >&2; exit 2; }
setup=$(realpath "$1")
probe=$(realpath "$2")
sample=$(realpath "$3")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# A Slovak user's desktop, whose ANSI code page is 1250 (LC_ALL through env: the
# locale need not be generated here).
program_locale=sk_SK.UTF-8
source "$source_dir/tools/windows/wine-desktop-session.sh"
start_wine_desktop_session installer-test "$program_locale"
# The probe in the program's locale (the wine session's fonts follow the code
# page of its processes), its arguments in hexadecimal UTF-8, which no locale changes.
ask() {
    local command=$1 argument
    local -a hex=()
    shift
    for argument in "$@"; do hex+=("$(printf '%s' "$argument" | od -An -v -tx1 | tr -d ' \n')"); done
    env LC_ALL="$program_locale" "$wine" "$probe" --hex "$command" "${hex[@]}"
}
unix_path() { env LC_ALL="$program_locale" winepath -u "$1" 2> /dev/null; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect() {
    if [ "$2" != "$3" ]; then fail "$1: expected \"$2\", got \"$3\""; fi
}

# The user's folders, as the prefix's user sees them.
user_folder=$(cd "$WINEPREFIX/drive_c/users" && for name in *; do [ "$name" != Public ] && echo "$name"; done | head -1)
user=$WINEPREFIX/drive_c/users/$user_folder
program_folder=$user/AppData/Local/Programs/Kvizor
documents=$user/Documents/Kvizor
shortcut=$user/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Kvizor.lnk

# It asks for no administrator's rights.
grep -aq 'level="asInvoker"' "$setup" || fail "the installer asks for more than the user's rights"

# The setup runs to its end before wine returns.
install() { env LC_ALL="$program_locale" "$wine" "$setup" /S; }

# --- A first installation. ---------------------------------------------------------
install
[ -f "$program_folder/kvizor.exe" ] || fail "no kvizor.exe in the user's programs folder"
[ -f "$program_folder/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no shortcut Kvizor in the Start menu"
cmp -s "$sample" "$documents/slovnik.txt" || fail "Documents\\Kvizor does not hold the sample"
env LC_ALL="$program_locale" "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvizor' /v UninstallString \
    > /dev/null 2>&1 || fail "the installation is not listed for the user"

# The shortcut: the program, started in the user's Documents\Kvizor.
mapfile -t link < <(ask shortcut "$(env LC_ALL="$program_locale" winepath -w "$shortcut" 2> /dev/null)")
expect "the shortcut's program" "$(realpath "$program_folder/kvizor.exe")" "$(realpath "$(unix_path "${link[0]}")")"
expect "the shortcut's working folder" "$(realpath "$documents")" "$(realpath "$(unix_path "${link[1]}")")"
expect "the shortcut's arguments" "" "${link[2]}"

# Started as the shortcut starts it, the quiz reads the user's dictionary there.
program_pid=
start_from_shortcut() {
    (cd "$(unix_path "${link[1]}")" && env LC_ALL="$program_locale" "$wine" "$(unix_path "${link[0]}")") &
    program_pid=$!
    ask wait-text Label8 "Anglicky - Slovensky" || fail "the program did not start from the shortcut"
}
printf '1 owl sova\n' > "$documents/slovnik.txt"
start_from_shortcut
ask click Button1
ask wait-text Label7 " owl" || fail "the program started from the shortcut did not read Documents\\Kvizor\\slovnik.txt"
ask close
ask wait-gone || fail "the program started from the shortcut did not end"
wait "$program_pid" || fail "the program started from the shortcut ended with status $?"

# --- A reinstallation keeps the user's dictionary. -------------------------------
install
expect "the user's dictionary after a reinstallation" "1 owl sova" "$(cat "$documents/slovnik.txt")"
[ -f "$program_folder/kvizor.exe" ] || fail "no kvizor.exe after the reinstallation"

# --- A removed dictionary comes back with the sample at the next installation. --
rm "$documents/slovnik.txt"
install
cmp -s "$sample" "$documents/slovnik.txt" || fail "a reinstallation did not put the sample back where none was"
printf '1 owl sova\n' > "$documents/slovnik.txt"

# --- The uninstallation leaves the user's folder. ---------------------------------
env LC_ALL="$program_locale" "$wine" "$program_folder/uninstall.exe" /S
# The uninstaller copies itself to %TEMP% and goes on from there, so wine returns at
# once: its end is the program's folder gone (it removes the folder last).
for _ in $(seq 600); do [ -e "$program_folder" ] || break; sleep 0.1; done
[ ! -e "$program_folder/kvizor.exe" ] || fail "kvizor.exe stays after the uninstallation"
[ ! -e "$program_folder" ] || fail "the program's folder stays after the uninstallation: $(ls -A "$program_folder")"
[ ! -e "$shortcut" ] || fail "the shortcut stays after the uninstallation"
! env LC_ALL="$program_locale" "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvizor' > /dev/null 2>&1 ||
    fail "the uninstallation is still listed"
expect "the user's dictionary after the uninstallation" "1 owl sova" "$(cat "$documents/slovnik.txt" 2> /dev/null)"

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "all checks passed"
