// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>

namespace kvizor::tools {

// Holds back, for as long as it lives, the signals that end a process from the
// terminal or from another program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, and SIGXFSZ at
// the file size limit): while a tool has a file of its own beside the output, that
// file is gone again before one of them takes effect. SIGKILL cannot be held.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t previous_;
};

}  // namespace kvizor::tools
