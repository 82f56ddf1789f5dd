// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

namespace kvizor::windows {

// The system's modal message box with the stop icon and one "OK" button, captioned
// with the application's title; over `owner`, or alone where it is null.
void showFailureBox(HWND owner, std::wstring_view applicationTitle, std::wstring_view text);

}  // namespace kvizor::windows
