// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tests of what an ordinary user may not do (read a file without permission, open a
// read-only file for writing) pass for the wrong reason as root, who may do anything;
// CI runs as root. These run the test's body in a child process that is the user
// "nobody".

#include <functional>

namespace kvizor::testing {

// The user and group id that the child takes where it may change its ids (as root).
inline constexpr unsigned nobodyId = 65534;

// Runs `body` in a forked child that has dropped to nobody where it could (as root)
// and is an ordinary user elsewhere, and returns what it returned; -1 when the child
// failed to drop its rights or did not end normally. `body` must not rely on anything
// but its return value to report: the child's test assertions are not seen by the
// parent.
int runAsNobody(const std::function<int()>& body);

}  // namespace kvizor::testing
