// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/file_access.h"

#include <fstream>
#include <string>
#include <utility>

namespace kvizor::testing {

// Opens files as the system does, after writing `later` into the file at the open
// numbered `rewriteAt` (from 1): a file that changes between two readings of a tool.
class RewritingAccess final : public FileAccess {
public:
    RewritingAccess(std::string later, int rewriteAt) : later_(std::move(later)), rewriteAt_(rewriteAt) {}

    int openForReading(const char* path) override
    {
        if (++opens_ == rewriteAt_) std::ofstream(path, std::ios::binary | std::ios::trunc) << later_;
        return posixFileAccess().openForReading(path);
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override { return posixFileAccess().read(fd, buffer, size); }
    int close(int fd) override { return posixFileAccess().close(fd); }

private:
    std::string later_;
    int rewriteAt_;
    int opens_ = 0;
};

}  // namespace kvizor::testing
