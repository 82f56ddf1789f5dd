#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# build-installer.sh [PROGRAM.exe [FOLDER]]: builds the Windows installer
# kvizor-VERSION-setup.exe with NSIS in FOLDER (build/windows by default) and prints
# its path. Without a program it builds the program first (cmake --preset windows).
# Two builds of the same program give the same bytes: NSIS writes no time of the
# build into the installer, and the script tells it not to keep the files' times
# (SetDateSave off).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
cd "$source_dir"

if [ $# -ge 1 ]; then
    program=$(realpath "$1")
else
    cmake --preset windows > /dev/null
    cmake --build --preset windows --target kvizor > /dev/null
    program=$source_dir/build/windows/windows/kvizor.exe
fi
version=$(sed -n 's/^project(Kvizor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "build-installer.sh: no version in CMakeLists.txt" >&2; exit 1; }
output=${2:-$source_dir/build/windows}/kvizor-$version-setup.exe
mkdir -p "$(dirname "$output")"

makensis -V2 -NOCD -INPUTCHARSET UTF8 \
    -DVERSION="$version" \
    -DPROGRAM="$program" \
    -DSAMPLE="$source_dir/examples/slovnik.txt" \
    -DLICENCE_FILE="$source_dir/LICENSE" \
    -DOUTPUT="$output" \
    "$source_dir/packaging/windows/kvizor.nsi" >&2
echo "$output"
