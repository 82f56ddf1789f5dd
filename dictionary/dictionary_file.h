// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The handle through which the passes read the dictionary: its name, its descriptor
// and the buffer its bytes come through (reading_passes.h has the passes).

#include "dictionary/file_access.h"
#include "dictionary/in_out_error.h"
#include "dictionary/page_aligned_buffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvizor {

inline constexpr const char* dictionaryFileName = "slovnik.txt";

// A read-only handle on the dictionary, with its read buffer. Open at most once at a
// time; closes itself when destroyed. Failures are thrown as InOutError.
class DictionaryFile {
public:
    static constexpr std::size_t bufferSize = 256 * 1024;

    explicit DictionaryFile(std::string path = dictionaryFileName, FileAccess& access = systemFileAccess());
    ~DictionaryFile();
    DictionaryFile(const DictionaryFile&) = delete;
    DictionaryFile& operator=(const DictionaryFile&) = delete;

    const std::string& path() const { return path_; }
    bool isOpen() const { return fd_ >= 0; }

    void open();
    // Releases the file; a failing close still releases it, then throws.
    void close();
    // Releases the file without reporting anything: for the paths a failure takes.
    void release() noexcept;

    // Fills the buffer with the next bytes of the file, retrying an interrupted read. Returns how
    // many bytes it holds now, 0 at the end of the file.
    std::size_t fill();
    const unsigned char* data() const { return buffer_->data(); }
    // The open file's size, when known: a bound for reserving memory, not a promise
    // (the file may change while it is read).
    std::optional<std::uint64_t> size() const { return access_.sizeOf(fd_); }
    // Gives the buffer, with the bytes it holds, to the caller, and takes another for
    // the next fill: for a text that runs on past the buffer's end. The caller gives it
    // back when done; a few are kept for the next such text.
    PageAlignedBuffer takeBuffer();
    void giveBack(PageAlignedBuffer buffer);

private:
    std::string path_;
    FileAccess& access_;
    int fd_ = -1;
    // Made at the first open and kept for the handle's life.
    std::optional<PageAlignedBuffer> buffer_;
    std::vector<PageAlignedBuffer> spare_;  // given back, at most sparesKept
};

}  // namespace kvizor
