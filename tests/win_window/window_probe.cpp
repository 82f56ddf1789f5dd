// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvizor-probe: reads and drives the running Windows program from outside, as a
// screen reader or a test does, through what the system lets one process see of
// another's windows: the children of the window (EnumChildWindows), their text
// (WM_GETTEXT), their rectangles, the focus of the window's thread, posted clicks
// (BM_CLICK) and posted characters (WM_CHAR). A sent click would wait for a message
// box that it opens. Menus cannot be read from another process: the tests drive
// them by keyboard.
//
//   kvizor-probe window             the main window: "LEFT TOP WIDTH HEIGHT TITLE"
//   kvizor-probe controls           one line a control, in the layout's order:
//                                       "NAME CLASS LEFT TOP WIDTH HEIGHT TEXT", the
//                                       rectangle in the form, the text as UTF-8
//   kvizor-probe stack              the controls' names from the top of the
//                                       siblings' order down: the painting order, last
//                                       painted first
//   kvizor-probe origin             the form's top-left corner on the screen
//   kvizor-probe screen-rect NAME   a control's rectangle on the screen
//   kvizor-probe text NAME          a control's text, CR and LF written \r and \n
//   kvizor-probe scroll-bars        which scroll bars the window shows:
//                                       "horizontal", "vertical", both or "none"
//   kvizor-probe resize WIDTH HEIGHT  gives the window a new outer size
//   kvizor-probe scroll-to-end      scrolls both bars to their ends, as their
//                                       End keys do
//   kvizor-probe scrolled           "WIDTH HEIGHT LEFT TOP": the client area's size
//                                       and where the form lies in it
//   kvizor-probe shown              "shown" or "hidden", at once, without waiting
//   kvizor-probe focus              the name of the control with the focus
//   kvizor-probe click NAME         posts a click to a button
//   kvizor-probe type NAME TEXT     posts TEXT to a control, character by character
//   kvizor-probe wait-text NAME TEXT  waits until the control shows TEXT
//   kvizor-probe wait-focus NAME    waits until the control has the focus
//   kvizor-probe box                waits for the program's message box: its
//                                       caption, its text and its buttons, a line each,
//                                       and the icon's rectangle on the screen
//   kvizor-probe close-box          presses the message box's OK
//   kvizor-probe wait-no-box        waits until no message box is up
//   kvizor-probe wait-gone          waits until the program's window is gone
//   kvizor-probe close              closes the window, as its close button does
//   kvizor-probe shortcut FILE.lnk  a shortcut's target, working folder and
//                                       arguments, a line each
//   kvizor-probe resources FILE.exe  a program's version resource (its product's
//                                       name and its file version, a line each) and how
//                                       many icons it holds
// Every wait ends after 20 seconds with exit status 1; a control that is not found
// is exit status 1 too, with a message.
//
// With --hex first, every argument after the command is given as the hexadecimal
// digits of its UTF-8 bytes ("6d61c48d6b61" for "mačka"): wine turns a command line
// into UTF-16 by the locale of the process, and the probe must run in the same
// locale as the program it reads (the wine session's fonts follow the code page of
// its processes), which may be one this machine has not generated.

#include "layout/form_layout.h"
#include "windows/control_ids.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kvizor::windows::firstControlId;
using kvizor::windows::formId;
constexpr DWORD patience = 20000;

std::string utf8(std::wstring_view text)
{
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "kvizor-probe: %s\n", message.c_str());
    std::exit(1);
}

std::wstring fromUtf8(std::string_view bytes)
{
    if (bytes.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

std::wstring fromHex(std::wstring_view digits)
{
    if (digits.size() % 2 != 0) fail("an odd number of hexadecimal digits");
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const std::wstring pair(digits.substr(i, 2));
        wchar_t* end = nullptr;
        const long value = std::wcstol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) fail("not a hexadecimal digit");
        bytes.push_back(static_cast<char>(value));
    }
    return fromUtf8(bytes);
}

std::wstring textOf(HWND window)
{
    // WM_GETTEXT crosses processes; GetWindowText would not ask another's control.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64];
    const int length = GetClassNameW(window, name, 64);
    return std::wstring(name, static_cast<std::size_t>(length));
}

HWND mainWindow() { return FindWindowW(L"TKvizor", nullptr); }

template <class Condition>
bool waitFor(Condition condition)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > patience) return false;
        Sleep(20);
    }
    return true;
}

HWND waitMainWindow()
{
    HWND window = nullptr;
    if (!waitFor([&] { return (window = mainWindow()) != nullptr && IsWindowVisible(window); })) {
        fail("no Kvizor window");
    }
    return window;
}

HWND form(HWND window)
{
    HWND found = GetDlgItem(window, formId);
    if (!found) fail("the window has no form");
    return found;
}

std::string nameOf(HWND control)
{
    const int index = GetDlgCtrlID(control) - firstControlId;
    const auto rows = kvizor::formControls();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return "?";
    return rows[static_cast<std::size_t>(index)].name;
}

HWND control(const std::string& name)
{
    HWND window = waitMainWindow();
    const auto rows = kvizor::formControls();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (name == rows[index].name) {
            if (HWND found = GetDlgItem(form(window), firstControlId + static_cast<int>(index))) return found;
        }
    }
    fail("no control " + name);
}

std::string rectText(const RECT& rect)
{
    return std::to_string(rect.left) + ' ' + std::to_string(rect.top) + ' ' + std::to_string(rect.right - rect.left) +
           ' ' + std::to_string(rect.bottom - rect.top);
}

void showWindow()
{
    HWND window = waitMainWindow();
    RECT outer;
    GetWindowRect(window, &outer);
    print(rectText(outer) + ' ' + utf8(textOf(window)));
}

void showControls()
{
    HWND parent = form(waitMainWindow());
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    // In the layout's order, whatever the order of the siblings.
    std::vector<HWND> ordered(kvizor::formControls().size());
    for (HWND child : children) {
        const int index = GetDlgCtrlID(child) - firstControlId;
        if (index >= 0 && static_cast<std::size_t>(index) < ordered.size()) ordered[static_cast<std::size_t>(index)] = child;
    }
    for (HWND child : ordered) {
        if (!child) continue;
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
        const std::string text = utf8(textOf(child));
        print(nameOf(child) + ' ' + utf8(classOf(child)) + ' ' + rectText(rect) + (text.empty() ? "" : " " + text));
    }
}

void showStack()
{
    HWND parent = form(waitMainWindow());
    std::string names;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!names.empty()) names += ' ';
        names += nameOf(child);
    }
    print(names);
}

void showOrigin()
{
    POINT corner{0, 0};
    ClientToScreen(form(waitMainWindow()), &corner);
    print(std::to_string(corner.x) + ' ' + std::to_string(corner.y));
}

std::string escaped(std::wstring_view text)
{
    std::wstring shown;
    for (const wchar_t unit : text) {
        if (unit == L'\r') {
            shown += L"\\r";
        } else if (unit == L'\n') {
            shown += L"\\n";
        } else {
            shown.push_back(unit);
        }
    }
    return utf8(shown);
}

void showScrollBars()
{
    const LONG style = GetWindowLongW(waitMainWindow(), GWL_STYLE);
    std::string bars;
    if (style & WS_HSCROLL) bars = "horizontal";
    if (style & WS_VSCROLL) bars += bars.empty() ? "vertical" : " vertical";
    print(bars.empty() ? "none" : bars);
}

std::string focusName()
{
    HWND window = waitMainWindow();
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) fail("no thread information");
    return info.hwndFocus && IsChild(form(window), info.hwndFocus) ? nameOf(info.hwndFocus) : "none";
}

void showScreenRect(const std::string& name)
{
    RECT rect;
    GetWindowRect(control(name), &rect);
    print(rectText(rect));
}

void showFocus() { print(focusName()); }

// The program's message box: a dialog of the system's class owned by its thread.
HWND messageBox()
{
    HWND window = mainWindow();
    const DWORD thread = window ? GetWindowThreadProcessId(window, nullptr) : 0;
    HWND found = nullptr;
    HWND candidate = nullptr;
    while ((candidate = FindWindowExW(nullptr, candidate, L"#32770", nullptr)) != nullptr) {
        if (!IsWindowVisible(candidate)) continue;
        if (thread == 0 || GetWindowThreadProcessId(candidate, nullptr) == thread) found = candidate;
    }
    return found;
}

void showBox()
{
    HWND box = nullptr;
    if (!waitFor([&] { return (box = messageBox()) != nullptr; })) fail("no message box");
    print(utf8(textOf(box)));
    std::vector<HWND> children;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    std::string text;
    std::string buttons;
    std::string icon = "none";
    for (HWND child : children) {
        const std::wstring kind = classOf(child);
        if (_wcsicmp(kind.c_str(), L"Button") == 0) {
            if (!buttons.empty()) buttons += ' ';
            buttons += utf8(textOf(child));
        } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                RECT rect;
                GetWindowRect(child, &rect);
                icon = rectText(rect);
            } else if (!textOf(child).empty()) {
                text = utf8(textOf(child));
            }
        }
    }
    print(text);
    print(buttons);
    print(icon);
}

void closeBox()
{
    HWND box = nullptr;
    if (!waitFor([&] { return (box = messageBox()) != nullptr; })) fail("no message box");
    HWND ok = GetDlgItem(box, IDOK);
    if (!ok) fail("the message box has no OK");
    PostMessageW(ok, BM_CLICK, 0, 0);
}

void showShortcut(const wchar_t* file)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) fail("no COM");
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        fail("no shell link object");
    }
    IPersistFile* persisted = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted))) ||
        FAILED(persisted->Load(file, STGM_READ))) {
        fail("the shortcut cannot be read");
    }
    wchar_t text[MAX_PATH * 2];
    link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
    print(utf8(text));
    link->GetWorkingDirectory(text, MAX_PATH * 2);
    print(utf8(text));
    link->GetArguments(text, MAX_PATH * 2);
    print(utf8(text));
    persisted->Release();
    link->Release();
    CoUninitialize();
}

std::string versionValue(const std::vector<char>& block, const wchar_t* name)
{
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &size) ||
        size < sizeof(Translation)) {
        return "none";
    }
    wchar_t path[128];
    swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations[0].language, translations[0].codePage, name);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(block.data(), path, reinterpret_cast<void**>(&value), &size) || size == 0) return "none";
    return utf8(value);
}

void showResources(const wchar_t* file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(file, 0, size, block.data())) {
        print("none");
        print("none");
    } else {
        print(versionValue(block, L"ProductName"));
        print(versionValue(block, L"FileVersion"));
    }
    print(std::to_string(ExtractIconExW(file, -1, nullptr, nullptr, 0)));
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    _setmode(_fileno(stdout), _O_BINARY);
    std::vector<std::wstring> decoded;
    std::vector<wchar_t*> arguments(argv, argv + argc);
    if (argc > 1 && std::wstring_view(argv[1]) == L"--hex") {
        arguments.erase(arguments.begin() + 1);
        decoded.reserve(arguments.size());
        for (std::size_t i = 2; i < arguments.size(); ++i) {
            decoded.push_back(fromHex(arguments[i]));
            arguments[i] = decoded.back().data();
        }
    }
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    if (argc < 2) fail("usage: kvizor-probe [--hex] COMMAND [NAME [TEXT]]");
    const std::wstring command = argv[1];
    const std::string name = argc > 2 ? utf8(argv[2]) : std::string();
    if (command == L"window") {
        showWindow();
    } else if (command == L"controls") {
        showControls();
    } else if (command == L"stack") {
        showStack();
    } else if (command == L"origin") {
        showOrigin();
    } else if (command == L"text" && argc == 3) {
        print(escaped(textOf(control(name))));
    } else if (command == L"scroll-bars") {
        showScrollBars();
    } else if (command == L"resize" && argc == 4) {
        SetWindowPos(waitMainWindow(), nullptr, 0, 0, _wtoi(argv[2]), _wtoi(argv[3]),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (command == L"scroll-to-end") {
        HWND window = waitMainWindow();
        PostMessageW(window, WM_HSCROLL, SB_BOTTOM, 0);
        PostMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
    } else if (command == L"scrolled") {
        HWND window = waitMainWindow();
        RECT client;
        GetClientRect(window, &client);
        POINT corner{0, 0};
        MapWindowPoints(form(window), window, &corner, 1);
        print(std::to_string(client.right) + ' ' + std::to_string(client.bottom) + ' ' + std::to_string(corner.x) +
              ' ' + std::to_string(corner.y));
    } else if (command == L"shown") {
        HWND window = mainWindow();
        print(window && IsWindowVisible(window) ? "shown" : "hidden");
    } else if (command == L"wait-focus" && argc == 3) {
        if (!waitFor([&] { return focusName() == name; })) fail("the focus is on " + focusName() + ", not " + name);
    } else if (command == L"screen-rect" && argc == 3) {
        showScreenRect(name);
    } else if (command == L"focus") {
        showFocus();
    } else if (command == L"click" && argc == 3) {
        PostMessageW(control(name), BM_CLICK, 0, 0);
    } else if (command == L"type" && argc == 4) {
        HWND target = control(name);
        for (const wchar_t* unit = argv[3]; *unit; ++unit) PostMessageW(target, WM_CHAR, *unit, 1);
    } else if (command == L"wait-text" && argc == 4) {
        HWND target = control(name);
        const std::wstring expected = argv[3];
        if (!waitFor([&] { return textOf(target) == expected; })) {
            fail(name + " shows \"" + utf8(textOf(target)) + "\", not \"" + utf8(expected) + "\"");
        }
    } else if (command == L"shortcut" && argc == 3) {
        showShortcut(argv[2]);
    } else if (command == L"resources" && argc == 3) {
        showResources(argv[2]);
    } else if (command == L"box") {
        showBox();
    } else if (command == L"close-box") {
        closeBox();
    } else if (command == L"wait-no-box") {
        if (!waitFor([] { return messageBox() == nullptr; })) fail("the message box stays");
    } else if (command == L"close") {
        PostMessageW(waitMainWindow(), WM_CLOSE, 0, 0);
    } else if (command == L"wait-gone") {
        if (!waitFor([] { return mainWindow() == nullptr; })) fail("the window stays");
    } else {
        fail("unknown command or wrong arguments");
    }
    return 0;
}
