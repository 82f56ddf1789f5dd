# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced first by a test that needs a session bus of its own: the test runs again
# under dbus-run-session, with the same arguments, so that the bus ends with it. The
# bus starts in the test's own world (tests/support/private_env.sh), which the second
# run takes over, so that what the bus starts has the test's HOME and runtime folder.
# The caller sets test_name (for messages) before.
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
if [[ -z ${KVIZOR_TEST_SESSION_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "$test_name: dbus-run-session is not installed" >&2; exit 1; }
    private_env_hand_over
    exec env KVIZOR_TEST_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
