// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the Windows window's start-up: the barest Win32 window of the same
// kind, a frame of the same place and size with a menu bar of two menus of two items
// and one label, and nothing else. Its class is "BareWindow".

#include <windows.h>

namespace {

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HMENU menuBar()
{
    HMENU bar = CreateMenu();
    const wchar_t* menus[] = {L"&Test", L"&Preklad"};
    for (const wchar_t* name : menus) {
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 1, L"&Jeden");
        AppendMenuW(menu, MF_STRING, 2, L"&Druh\u00fd");
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), name);
    }
    return bar;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPEDWINDOW, 200, 107, 449, 264, nullptr,
                                  menuBar(), instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"\u010c\u00edslo ot\u00e1zky: 1", WS_CHILD | WS_VISIBLE, 296, 56, 69, 13, window,
                    nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
