// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/locked_file.h"
#include "tools/shared/tool_text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvizor::tools {

namespace {

[[noreturn]] void fail(int error)
{
    throw OutputError(withArgs(toolText("kvizor-tools", "cannot read: %1"), {std::strerror(error)}));
}

FileIdentity identityOf(const struct stat& status)
{
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

}  // namespace

LockedFile::LockedFile(const std::string& path)
{
    // A tool that held the lock before may have renamed a new file over the one locked
    // here: then the lock is on a file that has no name any more, and the new one is
    // opened and locked in its turn.
    for (;;) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) fail(errno);
        struct stat locked {};
        if (::fstat(fd_, &locked) != 0) {
            const int error = errno;
            ::close(fd_);
            fail(error);
        }
        if (!S_ISREG(locked.st_mode)) {
            ::close(fd_);
            throw OutputError(
                toolText("kvizor-tools", "is not a regular file: nothing is appended to it; it is left as it is"));
        }
        int result;
        do {
            result = ::flock(fd_, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            const int error = errno;
            ::close(fd_);
            throw OutputError(
                withArgs(toolText("kvizor-tools", "cannot lock: %1; it is left as it is"), {std::strerror(error)}));
        }
        struct stat named {};
        if (::fstat(fd_, &locked) == 0 && ::lstat(path.c_str(), &named) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino) {
            identity_ = identityOf(locked);
            return;
        }
        ::close(fd_);
    }
}

LockedFile::~LockedFile() { ::close(fd_); }

}  // namespace kvizor::tools
