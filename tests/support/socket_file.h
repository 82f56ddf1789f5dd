// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace kvizor::testing {

// Makes a Unix socket at `path` (left bound to nothing, as one a program has left
// behind), for a test of what a tool does when handed one. It is bound by its name in
// its folder, not by the whole path: under a deep TMPDIR the path is longer than a
// socket's address may be (108 bytes). Throws std::runtime_error when it cannot.
void makeSocket(const std::filesystem::path& path);

}  // namespace kvizor::testing
