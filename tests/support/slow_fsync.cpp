// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a tool by a test (LD_PRELOAD): the tool's first fsync(2), the one that
// puts its finished output on the disk, first makes the file that
// KVIZOR_TEST_FSYNC_MARK names and then waits two seconds, so that the test can send
// a signal while the tool is in the middle of writing its output, at a moment it
// knows rather than one it guesses.

#include <dlfcn.h>
#include <fcntl.h>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    static bool first = true;
    if (first) {
        first = false;
        if (const char* mark = std::getenv("KVIZOR_TEST_FSYNC_MARK")) {
            const int made = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (made >= 0) close(made);
            timespec wait{2, 0};
            nanosleep(&wait, nullptr);
        }
    }
    return next(fd);
}
