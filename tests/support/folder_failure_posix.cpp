// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/folder_failure.h"

namespace kvizor::testing {

// EISDIR is 21 on Linux.
ExpectedFailure folderInPlaceOfTheFile() { return {21, "I/O error 21"}; }

}  // namespace kvizor::testing
