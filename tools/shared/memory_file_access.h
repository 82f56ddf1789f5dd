// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/file_access.h"

#include <string_view>
#include <vector>

namespace kvizor::tools {

// The reader's way to a file whose bytes a tool has read already: every open, of
// whatever name, reads these bytes from their start. So the checks and the passes
// judge one reading of a file, which another program cannot change between them.
class MemoryFileAccess final : public FileAccess {
public:
    explicit MemoryFileAccess(std::string_view bytes) : bytes_(bytes) {}

    int openForReading(const char* path) override;
    ssize_t read(int fd, void* buffer, std::size_t size) override;
    int close(int fd) override;

private:
    std::string_view bytes_;
    std::vector<std::size_t> offsets_;  // by descriptor, for each open
};

}  // namespace kvizor::tools
