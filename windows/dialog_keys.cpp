// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/dialog_keys.h"

namespace kvizor::windows {

bool handleButtonKey(const MainWindow& window, const MSG& message)
{
    if (message.message != WM_KEYDOWN || !window.isCommandButton(message.hwnd)) return false;
    switch (message.wParam) {
    case VK_RETURN: SendMessageW(message.hwnd, BM_CLICK, 0, 0); return true;
    case VK_RIGHT:
    case VK_DOWN:
    case VK_LEFT:
    case VK_UP: {
        const bool previous = message.wParam == VK_LEFT || message.wParam == VK_UP;
        if (HWND next = GetNextDlgTabItem(window.window(), message.hwnd, previous)) SetFocus(next);
        return true;
    }
    default: return false;
    }
}

int runMessageLoop(const MainWindow& window)
{
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) return 1;
        if (handleButtonKey(window, message)) continue;
        if (IsDialogMessageW(window.window(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace kvizor::windows
