// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/file_size_limit.h"

namespace kvizor::tools {

// Windows sets no limit on the size of a file a process writes.
void reportWritesPastTheFileSizeLimit() {}

}  // namespace kvizor::tools
