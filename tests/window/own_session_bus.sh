# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced first by a test that needs a session bus of its own: the test runs again
# under dbus-run-session, with the same arguments, so that the bus ends with it. The
# caller sets test_name (for messages) before.
if [[ -z ${KVIZOR_TEST_SESSION_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "$test_name: dbus-run-session is not installed" >&2; exit 1; }
    exec env KVIZOR_TEST_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
