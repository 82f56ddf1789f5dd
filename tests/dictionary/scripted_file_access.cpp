// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/dictionary/scripted_file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kvizor::testing {

int ScriptedFileAccess::openForReading(const char*)
{
    if (openError_ != 0) {
        errno = openError_;
        return -1;
    }
    ++opens_;
    int fd = nextFd_++;
    open_[fd] = Descriptor{};
    return fd;
}

ssize_t ScriptedFileAccess::read(int fd, void* buffer, std::size_t size)
{
    auto found = open_.find(fd);
    if (found == open_.end()) {
        errno = EBADF;
        return -1;
    }
    Descriptor& descriptor = found->second;
    ++readCalls_;
    if (interruptEvery_ != 0 && readCalls_ % interruptEvery_ == 0) {
        errno = EINTR;
        return -1;
    }
    if (beforeRead_) beforeRead_(descriptor.offset);
    if (descriptor.offset >= failAfter_) {
        errno = readError_;
        return -1;
    }
    std::uint64_t left = descriptor.offset < content_.size() ? content_.size() - descriptor.offset : 0;
    std::uint64_t wanted = std::min<std::uint64_t>(size, left);
    wanted = std::min(wanted, failAfter_ - descriptor.offset);
    if (!chunkSizes_.empty()) {
        wanted = std::min<std::uint64_t>(wanted, chunkSizes_[descriptor.chunk]);
        descriptor.chunk = (descriptor.chunk + 1) % chunkSizes_.size();
    }
    if (wanted > 0) std::memcpy(buffer, content_.data() + descriptor.offset, wanted);
    descriptor.offset += wanted;
    return static_cast<ssize_t>(wanted);
}

int ScriptedFileAccess::close(int fd)
{
    if (open_.erase(fd) == 0) {
        errno = EBADF;
        return -1;
    }
    if (closeError_ != 0) {
        errno = closeError_;
        return -1;
    }
    return 0;
}

}  // namespace kvizor::testing
