// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/baselines.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <new>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kvizor::bench {

namespace {

// Memory from aligned_alloc has to go back through free; the default deleter would call delete on
// it.
struct FreeBuffer {
    void operator()(unsigned char* bytes) const noexcept { std::free(bytes); }
};

}  // namespace

std::uint64_t readFloor(const char* path)
{
    // Allocated at the first call and kept, so later calls time only the open, the reads and the
    // close. Calls share it and must not overlap. aligned_alloc wants a size that is a multiple of
    // the alignment: 262144 is 64 times 4096.
    static const std::unique_ptr<unsigned char, FreeBuffer> buffer(
        static_cast<unsigned char*>(std::aligned_alloc(4096, floorBufferSize)));
    if (!buffer) throw std::bad_alloc();
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open the file");
    std::uint64_t total = 0;
    for (;;) {
        // A read may give fewer bytes than asked for, so only 0 counts as the end of the file. An
        // interrupted read (EINTR) simply goes round again.
        const ssize_t got = ::read(fd, buffer.get(), floorBufferSize);
        if (got > 0) {
            total += static_cast<std::uint64_t>(got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            throw std::runtime_error("cannot read the file");
        }
    }
    ::close(fd);
    return total;
}

bool wcLines(const char* path)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char wc[] = "wc", lines[] = "-l";
    char* argv[] = {wc, lines, const_cast<char*>(path), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "wc", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno. When it fails there is no
    // child to wait for.
    if (failed != 0) return false;
    int status = 0;
    // An interrupted wait leaves status at 0, which the test below would take for a successful
    // exit.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace kvizor::bench
