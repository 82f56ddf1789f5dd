// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/memory_file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kvizor::tools {

namespace {

constexpr std::size_t closed = static_cast<std::size_t>(-1);

}  // namespace

int MemoryFileAccess::openForReading(const char*)
{
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size() - 1);
}

ssize_t MemoryFileAccess::read(int fd, void* buffer, std::size_t size)
{
    const auto index = static_cast<std::size_t>(fd);
    if (fd < 0 || index >= offsets_.size() || offsets_[index] == closed) {
        errno = EBADF;
        return -1;
    }
    const std::size_t count = std::min(size, bytes_.size() - offsets_[index]);
    std::memcpy(buffer, bytes_.data() + offsets_[index], count);
    offsets_[index] += count;
    return static_cast<ssize_t>(count);
}

int MemoryFileAccess::close(int fd)
{
    const auto index = static_cast<std::size_t>(fd);
    if (fd < 0 || index >= offsets_.size() || offsets_[index] == closed) {
        errno = EBADF;
        return -1;
    }
    offsets_[index] = closed;
    return 0;
}

}  // namespace kvizor::tools
