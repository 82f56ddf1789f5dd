// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/failure_box.h"

#include <string>

namespace kvizor::windows {

void showFailureBox(HWND owner, std::wstring_view applicationTitle, std::wstring_view text)
{
    const std::wstring caption(applicationTitle);
    const std::wstring message(text);
    // Alone, before the window shows, the box holds the whole program.
    const UINT modality = owner ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(owner, message.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP | modality);
}

}  // namespace kvizor::windows
