// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/ending_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace kvizor {

namespace {

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// The pipe the handler writes the signal's number to: write(2) is safe in a handler.
int signalPipe[2] = {-1, -1};

extern "C" void noteSignal(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
}

int takeNotedSignal()
{
    unsigned char number = 0;
    return ::read(signalPipe[0], &number, 1) == 1 ? number : 0;
}

}  // namespace

EndingSignals::EndingSignals(std::function<void()> cleanUp) : cleanUp_(std::move(cleanUp))
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) ::sigaction(endingSignals[i], &action, &previous_[i]);
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] {
        if (const int signal = takeNotedSignal()) endBy(signal);
    });
}

EndingSignals::~EndingSignals()
{
    if (signalPipe[0] < 0) return;
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) ::sigaction(endingSignals[i], &previous_[i], nullptr);
    delete notifier_;
    if (const int signal = takeNotedSignal()) endBy(signal);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void EndingSignals::endBy(int signal)
{
    if (cleanUp_) cleanUp_();
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace kvizor
