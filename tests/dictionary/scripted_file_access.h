// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file system of one file held in memory, whose reads go wrong on purpose: short
// reads of chosen sizes, EINTR before reads, a failure after a given number of bytes.
// Every open reads the content from its start; the content may change between reads,
// as when an editor saves the file in place while it is read.

#include "dictionary/file_access.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kvizor::testing {

class ScriptedFileAccess final : public FileAccess {
public:
    explicit ScriptedFileAccess(std::string content = {}) : content_(std::move(content)) {}

    std::string& content() { return content_; }

    // The open fails with `error` (0: it succeeds).
    void failOpenWith(int error) { openError_ = error; }
    // Sizes of successive reads, repeated in a cycle; each read gives at most what
    // was asked. Empty: every read gives all it can.
    void setChunkSizes(std::vector<std::size_t> sizes) { chunkSizes_ = std::move(sizes); }
    // Every `every`-th read call fails with EINTR before giving anything (0: none).
    void interruptEvery(unsigned every) { interruptEvery_ = every; }
    // Once `bytes` bytes have been read through one descriptor, every further read
    // through it fails with `error`.
    void failReadsAfter(std::uint64_t bytes, int error)
    {
        failAfter_ = bytes;
        readError_ = error;
    }
    void failCloseWith(int error) { closeError_ = error; }
    // Called before every read with the descriptor's offset: the place to change the
    // content while it is read.
    void beforeEachRead(std::function<void(std::uint64_t offset)> hook) { beforeRead_ = std::move(hook); }
    // The size sizeOf reports for every descriptor, right or wrong (none: it reports
    // none, as an access that cannot tell).
    void reportSize(std::optional<std::uint64_t> size) { reportedSize_ = size; }

    int openForReading(const char* path) override;
    ssize_t read(int fd, void* buffer, std::size_t size) override;
    int close(int fd) override;
    std::optional<std::uint64_t> sizeOf(int) override { return reportedSize_; }

    std::size_t openDescriptors() const { return open_.size(); }
    unsigned opens() const { return opens_; }
    unsigned readCalls() const { return readCalls_; }

private:
    struct Descriptor {
        std::uint64_t offset = 0;
        std::size_t chunk = 0;  // index into chunkSizes_
    };

    std::string content_;
    int openError_ = 0;
    std::vector<std::size_t> chunkSizes_;
    unsigned interruptEvery_ = 0;
    std::uint64_t failAfter_ = UINT64_MAX;
    int readError_ = 0;
    int closeError_ = 0;
    std::function<void(std::uint64_t)> beforeRead_;
    std::optional<std::uint64_t> reportedSize_;
    std::map<int, Descriptor> open_;
    int nextFd_ = 100;
    unsigned opens_ = 0;
    unsigned readCalls_ = 0;
};

}  // namespace kvizor::testing
