// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a tool reads a file through the program's reader, which refuses a file that
// is not a regular one with an error number alone ("I/O error 6"): the tool names the
// kind instead, before the reader opens it.

#include <optional>
#include <string>

namespace kvizor::tools {

// "is a FIFO, not a regular file" and the like, for a file at `path` that opens (or
// exists) and is not a regular file; none for a regular file and for a file that
// cannot be opened at all, whose reason the reader gives. POSIX looks through a
// descriptor opened without waiting (input_kind_posix.cpp); Windows has no FIFOs
// among files, and its reader's codes are the platform's own
// (input_kind_windows.cpp).
std::optional<std::string> notRegularFileRefusal(const std::string& path);

}  // namespace kvizor::tools
