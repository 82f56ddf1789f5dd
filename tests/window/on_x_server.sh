#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on an X server of its own (Xvfb, no window manager), for the window
# tests that need a real display: a desktop colour scheme comes only through one.
# The screen is large enough for the window at twice its size.
# Usage: on_x_server.sh COMMAND [ARGUMENT...]; the command's status is the script's.
set -euo pipefail

test_name=$(basename "$1")
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_x_server 2048x1536
status=0
"$@" || status=$?
exit "$status"
