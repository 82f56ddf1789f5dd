// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work done in a process of its own, for a library that reads hostile files less
// safely than the rest of the import: whatever it does to its memory stays in that
// process, and a crash or a loop without end there is an error here, not the end of
// the import. The work's result comes back as bytes.

#include <functional>
#include <string>

namespace kvizor::import {

struct IsolatedResult {
    bool finished = false;  // the work returned; otherwise `failure` says what became of it
    std::string bytes;      // what the work returned
    std::string failure;
};

// Runs `work` in a child process limited to `cpuSeconds` of processor time.
IsolatedResult runIsolated(const std::function<std::string()>& work, unsigned cpuSeconds);

}  // namespace kvizor::import
