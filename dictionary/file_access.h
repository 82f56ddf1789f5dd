// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/in_out_error.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace kvizor {

// The reader's only way to the file system, shaped as the POSIX calls are: a
// descriptor, -1 for a failure, a read's count. What a failure was, the access itself
// says (failure()), for only it knows how its platform numbers them: errno on POSIX,
// GetLastError on Windows. Tests put a faulty one in its place.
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

    // About the call of this access that has just failed, asked before anything else
    // is called: whether it was only interrupted and is made again, and the failure
    // it reports. By default as the POSIX calls report, through errno, which is what
    // the accesses that stand in for them in tests set.
    virtual bool interrupted();
    virtual InOutError failure();
};

// The platform's own file access (file_access_posix.cpp, file_access_windows.cpp):
// opens by a name relative to the current folder, refuses what is neither a file
// nor a folder, and reads without ever waiting for a writer.
FileAccess& systemFileAccess();

// On POSIX systems, the same access under the name the POSIX-only tools use.
FileAccess& posixFileAccess();

}  // namespace kvizor
