// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/regular_file.h"

#include "tools/shared/tool_text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kvizor::tools {

std::string fileKindName(mode_t mode)
{
    if (S_ISDIR(mode)) return toolText("kvizor-tools", "a folder");
    if (S_ISFIFO(mode)) return toolText("kvizor-tools", "a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return toolText("kvizor-tools", "a device");
    if (S_ISSOCK(mode)) return toolText("kvizor-tools", "a socket");
    return toolText("kvizor-tools", "not a regular file");
}

std::string notRegularFileReason(mode_t mode)
{
    if (!S_ISDIR(mode) && !S_ISFIFO(mode) && !S_ISCHR(mode) && !S_ISBLK(mode) && !S_ISSOCK(mode))
        return toolText("kvizor-tools", "is not a regular file");
    return withArgs(toolText("kvizor-tools", "is %1, not a regular file"), {fileKindName(mode)});
}

RegularFile::RegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error_ = errno;
        problem_ = std::strerror(error_);
        // open(2) itself refuses a socket, and a device without its hardware, with
        // ENXIO ("No such device or address"): the kind says more.
        struct stat named {};
        if (error_ == ENXIO && ::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
            problem_ = notRegularFileReason(named.st_mode);
        return;
    }
    if (::fstat(fd, &status_) != 0) {
        error_ = errno;
        problem_ = std::strerror(error_);
        ::close(fd);
        return;
    }
    if (!S_ISREG(status_.st_mode)) {
        error_ = ENXIO;
        problem_ = notRegularFileReason(status_.st_mode);
        ::close(fd);
        return;
    }
    fd_ = fd;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace kvizor::tools
