// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/writing_tool.h"

#include "tools/shared/tool_text.h"

#include <iostream>
#include <new>

namespace kvizor::tools {

int runWritingTool(const char* name, const std::function<int()>& run)
{
    try {
        return run();
    } catch (const std::bad_alloc&) {
        std::cerr << name << ": " << toolText("kvizor-tools", "out of memory: nothing written") << '\n';
        return 2;
    }
}

}  // namespace kvizor::tools
