// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvizor {

namespace {

// Opens without waiting and refuses what is neither a regular file nor a folder: a
// FIFO would block the open until a writer came and then the reads until it wrote,
// and a device such as /dev/zero never ends. The refusal gives ENXIO, the error
// open(2) itself gives for the files of other kinds it cannot open (a socket, a FIFO
// without its other end). A folder opens and fails at its first read, as before.
// O_NONBLOCK stays on the descriptor: reads of a regular file never wait anyway.
int openRegularFileForReading(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fd;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        ::close(fd);
        errno = ENXIO;
        return -1;
    }
    return fd;
}

// open(2), read(2) and close(2) themselves; failures are told by errno, as the
// base's failure() reads it.
class PosixFileAccess final : public FileAccess {
public:
    int openForReading(const char* path) override { return openRegularFileForReading(path); }
    ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
    int close(int fd) override { return ::close(fd); }
    std::optional<std::uint64_t> sizeOf(int fd) override
    {
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return static_cast<std::uint64_t>(status.st_size);
    }
};

}  // namespace

FileAccess& posixFileAccess()
{
    static PosixFileAccess access;
    return access;
}

FileAccess& systemFileAccess() { return posixFileAccess(); }

}  // namespace kvizor
