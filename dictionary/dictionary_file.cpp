// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_file.h"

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
    if (fd < 0) throw access_.failure();
    fd_ = fd;
    if (!buffer_) buffer_.emplace(bufferSize);
}

void DictionaryFile::close()
{
    if (fd_ < 0) return;
    int fd = std::exchange(fd_, -1);
    // Linux releases the descriptor even when close fails, so it is never retried.
    if (access_.close(fd) != 0 && !access_.interrupted()) throw access_.failure();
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
        if (!access_.interrupted()) throw access_.failure();
    }
}

namespace {

// Enough for the texts of short reads, which take a buffer each; a long text's many
// buffers go back to the allocator, so memory stays flat after it.
constexpr std::size_t sparesKept = 4;

}  // namespace

PageAlignedBuffer DictionaryFile::takeBuffer()
{
    PageAlignedBuffer taken = std::move(*buffer_);
    if (spare_.empty()) {
        buffer_.emplace(bufferSize);
    } else {
        buffer_.emplace(std::move(spare_.back()));
        spare_.pop_back();
    }
    return taken;
}

void DictionaryFile::giveBack(PageAlignedBuffer buffer)
{
    if (spare_.size() < sparesKept) spare_.push_back(std::move(buffer));
}

}  // namespace kvizor
