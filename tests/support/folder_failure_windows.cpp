// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/folder_failure.h"

namespace kvizor::testing {

// ERROR_ACCESS_DENIED: a folder opens only with backup semantics.
ExpectedFailure folderInPlaceOfTheFile() { return {5, "File access denied"}; }

}  // namespace kvizor::testing
