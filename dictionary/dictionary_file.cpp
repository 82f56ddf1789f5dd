// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_file.h"

#include <cerrno>
#include <utility>

namespace kvizor {

DictionaryFile::DictionaryFile(std::string path, FileAccess& access)
    : path_(std::move(path)), access_(access)
{
}

DictionaryFile::~DictionaryFile() { release(); }

void DictionaryFile::open()
{
    release();
    int fd = access_.openForReading(path_.c_str());
    if (fd < 0) throw InOutError::fromErrno(errno);
    fd_ = fd;
    if (!buffer_) buffer_.emplace(bufferSize);
}

void DictionaryFile::close()
{
    if (fd_ < 0) return;
    int fd = std::exchange(fd_, -1);
    // Linux releases the descriptor even when close fails, so it is never retried.
    if (access_.close(fd) != 0 && errno != EINTR) throw InOutError::fromErrno(errno);
}

void DictionaryFile::release() noexcept
{
    if (fd_ < 0) return;
    access_.close(std::exchange(fd_, -1));
}

std::size_t DictionaryFile::fill()
{
    for (;;) {
        ssize_t got = access_.read(fd_, buffer_->data(), bufferSize);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw InOutError::fromErrno(errno);
    }
}

}  // namespace kvizor
