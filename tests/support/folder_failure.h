// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvizor::testing {

struct ExpectedFailure {
    int code;
    const char* message;
};

// What a pass fails with where a folder stands in place of the dictionary, on the
// platform the tests are built for: POSIX opens the folder and fails at the first
// read, EISDIR (folder_failure_posix.cpp); Windows opens no folder for reading,
// access denied (folder_failure_windows.cpp).
ExpectedFailure folderInPlaceOfTheFile();

}  // namespace kvizor::testing
