// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/socket_file.h"

#include "tests/support/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kvizor::testing {

void makeSocket(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    sockaddr_un address{};
    if (name.empty() || name.size() >= sizeof address.sun_path)
        throw std::runtime_error("no socket can be named " + path.string());
    address.sun_family = AF_UNIX;
    name.copy(address.sun_path, name.size());

    const CurrentFolder inFolder(path.parent_path());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int bindError = errno;
    ::close(fd);
    if (bound != 0) throw std::runtime_error("bind " + path.string() + ": " + std::strerror(bindError));
}

}  // namespace kvizor::testing
