// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opening a file that is to be read whole, and only such a file. A FIFO blocks the
// open until a writer comes and then each read until it writes; a device such as
// /dev/zero never ends; a folder has no bytes. So the file is opened without waiting
// (O_NONBLOCK), looked at through its descriptor (fstat: the kind of what was opened,
// not of what the name was a moment before), and refused unless it is a regular
// file, with a reason that names its kind ("is a FIFO, not a regular file").
// Free of Qt, like the rest of this folder.

#include <string>
#include <sys/stat.h>

namespace kvizor::tools {

// "a FIFO", "a device", "a folder", "a socket", or "not a regular file" for any
// other kind, in the user's language.
std::string fileKindName(mode_t mode);

// "is a FIFO, not a regular file" and the like: why a file of this kind is not read.
std::string notRegularFileReason(mode_t mode);

// A regular file open for reading, closed when this goes. O_NONBLOCK stays on the
// descriptor: reads of a regular file never wait anyway.
class RegularFile {
public:
    // Never throws; a failure leaves no descriptor, errno's value in error() (ENXIO
    // for a file of another kind, as open(2) gives for a FIFO without a writer) and
    // the reason, strerror's or notRegularFileReason's, in problem().
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // What fstat found when the file was opened.
    const struct stat& status() const { return status_; }
    int error() const { return error_; }
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    int error_ = 0;
    struct stat status_ {};
    std::string problem_;
};

}  // namespace kvizor::tools
