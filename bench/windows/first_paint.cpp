// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// first-paint-windows PROGRAM.exe CLASS: starts PROGRAM in the current folder and
// prints, in milliseconds, how long it took until its top-level window of class CLASS
// was shown with nothing of it or of its children left to paint; then closes the
// window and waits for the program to end. Run under the same wine as the program, as
// whole processes; startup.sh repeats it and compares.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool painted(HWND window)
{
    if (GetUpdateRect(window, nullptr, FALSE)) return false;
    bool all = true;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM result) {
            if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) {
                *reinterpret_cast<bool*>(result) = false;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: first-paint-windows PROGRAM.exe CLASS\n");
        return 2;
    }
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency;
    LARGE_INTEGER started;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "first-paint-windows: the program did not start (%lu)\n", GetLastError());
        return 1;
    }
    HWND window = nullptr;
    for (;;) {
        window = FindWindowW(argv[2], nullptr);
        if (window && IsWindowVisible(window) && painted(window)) break;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "first-paint-windows: the program ended before it painted\n");
            return 1;
        }
        // A millisecond between looks, so that the looking takes no processor from the
        // program it waits for.
        Sleep(1);
    }
    LARGE_INTEGER done;
    QueryPerformanceCounter(&done);
    std::printf("%.3f\n", 1000.0 * static_cast<double>(done.QuadPart - started.QuadPart) /
                              static_cast<double>(frequency.QuadPart));
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
