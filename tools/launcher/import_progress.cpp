// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/import_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <exception>
#include <memory>
#include <pthread.h>
#include <thread>

namespace kvizor {

namespace {

// The signals that end the launcher go to this thread, whose event loop hears them:
// the work's thread holds them back.
// What the work threw (memory running out, say) is kept for this thread to throw again.
std::thread startHoldingSignals(const std::function<void()>& work, const std::shared_ptr<std::atomic<bool>>& ended,
                                std::exception_ptr& thrown)
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&held, signal);
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &held, &previous);
    std::thread thread([work, ended, &thrown] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        ended->store(true);
    });
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

}  // namespace

WorkEnd runWithProgress(const std::function<void()>& work, const QString& listName, bool withWindow, int showAfterMs)
{
    auto ended = std::make_shared<std::atomic<bool>>(false);
    // Read only after the thread is joined; a cancelled one is never waited for, and the
    // process ends before this goes.
    static std::exception_ptr thrown;
    thrown = nullptr;
    std::thread thread = startHoldingSignals(work, ended, thrown);

    QEventLoop loop;
    bool cancelled = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ended->load()) loop.quit();
    });
    poll.start(20);

    std::unique_ptr<QProgressDialog> window;
    QTimer showing;
    showing.setSingleShot(true);
    if (withWindow) {
        QObject::connect(&showing, &QTimer::timeout, &loop, [&] {
            window = std::make_unique<QProgressDialog>(
                QCoreApplication::translate("Launcher", "Getting %1 ready for the quiz…").arg(listName),
                QCoreApplication::translate("Launcher", "Cancel"), 0, 0);
            window->setWindowTitle(QStringLiteral("Kvizor"));
            window->setObjectName(QStringLiteral("importProgress"));
            window->setMinimumDuration(0);
            window->setAutoClose(false);
            window->setAutoReset(false);
            QObject::connect(window.get(), &QProgressDialog::canceled, &loop, [&] {
                cancelled = true;
                loop.quit();
            });
            window->show();
            window->activateWindow();
        });
        showing.start(showAfterMs);
    }
    loop.exec();
    if (window) window->hide();
    if (cancelled) {
        thread.detach();
        return WorkEnd::cancelled;
    }
    thread.join();
    if (thrown) std::rethrow_exception(thrown);
    return WorkEnd::done;
}

}  // namespace kvizor
