// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A tool's standard output, written through the C library's buffer: a report of a
// million lines costs a write per buffer, not per line. A write that fails throws, so
// that a lost report or dictionary never reads as one written whole.

#include <string_view>

namespace kvizor::tools {

// Standard output could not be written; `error` is the system's reason (an errno).
struct StandardOutputFailed {
    int error = 0;
};

// Throws StandardOutputFailed.
void writeStandardOutput(std::string_view bytes);
// Everything written so far, out of the buffer. Throws StandardOutputFailed.
void finishStandardOutput();

}  // namespace kvizor::tools
