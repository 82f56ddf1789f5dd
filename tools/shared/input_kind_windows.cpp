// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/input_kind.h"

namespace kvizor::tools {

// The reader's own codes say it on Windows (a device name such as NUL opens and
// reads empty, as it does for the program).
std::optional<std::string> notRegularFileRefusal(const std::string&) { return std::nullopt; }

}  // namespace kvizor::tools
