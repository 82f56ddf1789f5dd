// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The signals that end the launcher from outside (SIGTERM, SIGHUP as the session
// closes, SIGINT, SIGQUIT), caught while it has files of its own to remove: the
// handler only notes the signal, and the launcher's own thread, in its event loop
// (the report dialog's, or the wait for an import), removes them and then ends by
// the same signal, as it would have without them.

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace kvizor {

class EndingSignals {
public:
    // `cleanUp` runs in this thread, in its event loop, when one of the signals
    // comes, before the process ends by it.
    explicit EndingSignals(std::function<void()> cleanUp);
    // Puts the signals back as they were; one that came while no event loop ran is
    // acted on now.
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    void endBy(int signal);

    std::function<void()> cleanUp_;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[4] {};
};

}  // namespace kvizor
