// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/as_nobody.h"

#include <cerrno>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvizor::testing {

int runAsNobody(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // Every child gives up its rights. Root becomes nobody; an ordinary user may
        // not change ids, is refused with EPERM, and runs the body as the ordinary
        // user it already is. Any other failure leaves the rights unknown.
        const auto dropped = [](int result) { return result == 0 || errno == EPERM; };
        if (!dropped(setgroups(0, nullptr)) || !dropped(setgid(nobodyId)) || !dropped(setuid(nobodyId))) _exit(255);
        // The child leaves at once: no static destructors, no buffers of the parent's.
        _exit(body() & 0x7f);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

}  // namespace kvizor::testing
