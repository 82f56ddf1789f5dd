// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a tool that writes a file ends when memory runs out: with a message and exit
// status 2, never an abort. What such a tool writes is made whole in memory before
// any of it is written, and its own file beside FILE goes when a write fails, so
// running out of memory writes nothing.

#include <functional>

namespace kvizor::tools {

// `run`'s exit status; when memory runs out in it, "NAME: out of memory: nothing
// written" on standard error and 2.
int runWritingTool(const char* name, const std::function<int()>& run);

}  // namespace kvizor::tools
