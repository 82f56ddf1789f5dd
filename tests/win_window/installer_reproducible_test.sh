#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# installer_reproducible_test.sh KVIZOR.EXE: the installer built twice, into two
# folders, from copies of the program made at different times, at different times
# of day, is the same bytes.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: installer_reproducible_test.sh KVIZOR.EXE" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
mkdir -p "$work/first" "$work/second/deeper"
cp "$1" "$work/first/kvizor.exe"
cp "$1" "$work/second/deeper/kvizor.exe"
touch -d '2001-02-03 04:05:06' "$work/second/deeper/kvizor.exe"
first=$(bash "$source_dir/packaging/windows/build-installer.sh" "$work/first/kvizor.exe" "$work/first")
# A second later at the least, so that a time of the build would show.
sleep 1
second=$(bash "$source_dir/packaging/windows/build-installer.sh" "$work/second/deeper/kvizor.exe" "$work/second")
cmp "$first" "$second" || { echo "two builds of the installer differ" >&2; exit 1; }
