// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace kvizor {

// The reader's only way to the file system, POSIX-shaped: each call returns what the
// system call would and sets errno on failure. Tests put a faulty one in its place.
class FileAccess {
public:
    virtual ~FileAccess() = default;
    virtual int openForReading(const char* path) = 0;
    virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
    virtual int close(int fd) = 0;
    // The size of the open file, for reserving memory ahead: none where it is not
    // known, and none unless an access says it.
    virtual std::optional<std::uint64_t> sizeOf(int fd)
    {
        (void)fd;
        return std::nullopt;
    }
};

// open(2), read(2) and close(2) themselves; the open refuses, with ENXIO, a file that
// is neither a regular file nor a folder.
FileAccess& posixFileAccess();

}  // namespace kvizor
