// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/isolated_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace kvizor::import {

namespace {

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

IsolatedResult runIsolated(const std::function<std::string()>& work, unsigned cpuSeconds)
{
    IsolatedResult result;
    int pipe[2];
    if (::pipe(pipe) != 0) {
        result.failure = std::strerror(errno);
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        result.failure = std::strerror(errno);
        ::close(pipe[0]);
        ::close(pipe[1]);
        return result;
    }
    if (child == 0) {
        ::close(pipe[0]);
        // SIGXCPU at the limit, which ends the process; SIGKILL a second later.
        const rlimit cpu{cpuSeconds, cpuSeconds + 1};
        ::setrlimit(RLIMIT_CPU, &cpu);
        int status = 1;
        try {
            status = writeAll(pipe[1], work()) ? 0 : 1;
        } catch (...) {
        }
        // Nothing of the parent's to tidy up here: no destructors, no buffers flushed.
        ::_exit(status);
    }
    ::close(pipe[1]);
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(pipe[0], block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        result.bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        result.finished = true;
    } else if (WIFSIGNALED(status)) {
        result.failure = WTERMSIG(status) == SIGXCPU ? "it took too long" : strsignal(WTERMSIG(status));
    } else {
        result.failure = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return result;
}

}  // namespace kvizor::import
