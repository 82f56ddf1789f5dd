// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/shared/output_file.h"

#include <string>

namespace kvizor::tools {

// A regular file held with an advisory lock (flock(2), exclusive) for as long as the
// object lives: another tool that locks it too waits until this one has replaced it.
// Programs that take no lock are caught by the file's identity instead, compared
// before it is replaced.
class LockedFile {
public:
    // Opens `path` without following a link or waiting on a FIFO, and waits for the
    // lock; the file locked is the one at `path` once the lock is held. Throws
    // OutputError.
    explicit LockedFile(const std::string& path);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // The file as it was when the lock was taken.
    const FileIdentity& identity() const { return identity_; }

private:
    int fd_ = -1;
    FileIdentity identity_;
};

}  // namespace kvizor::tools
