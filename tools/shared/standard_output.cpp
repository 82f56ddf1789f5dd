// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/standard_output.h"

#include <cerrno>
#include <cstdio>

namespace kvizor::tools {

namespace {

int lastError() { return errno != 0 ? errno : EIO; }

}  // namespace

void writeStandardOutput(std::string_view bytes)
{
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) throw StandardOutputFailed{lastError()};
}

void finishStandardOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) throw StandardOutputFailed{lastError()};
}

}  // namespace kvizor::tools
