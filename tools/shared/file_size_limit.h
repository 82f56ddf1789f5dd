// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvizor::tools {

// Makes a write past the file size limit (`ulimit -f`) fail with EFBIG ("File too
// large"), which the tool reports, leaving the old file as it was, instead of SIGXFSZ
// ending the tool without a word: POSIX ignores the signal (file_size_limit_posix.cpp);
// Windows has no such limit (file_size_limit_windows.cpp). Called first thing in
// main(). An ignored signal stays ignored in a program exec'd later: the tools exec
// none.
void reportWritesPastTheFileSizeLimit();

}  // namespace kvizor::tools
