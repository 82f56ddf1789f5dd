// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/baselines.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <new>
#include <stdexcept>
#include <unistd.h>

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

}  // namespace kvizor::bench
