// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvizor::tools {

// Puts standard input, output and error in binary mode, so that a console tool reads
// and writes the same bytes on every platform: on Windows the C run time's text mode
// would write CR LF for each LF, drop a CR before an LF of the input and end the
// input at its first Ctrl-Z (binary_streams_windows.cpp); POSIX streams have no
// such mode (binary_streams_posix.cpp). Called first thing in main().
void useBinaryStandardStreams();

}  // namespace kvizor::tools
