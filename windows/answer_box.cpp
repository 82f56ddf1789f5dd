// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/answer_box.h"

namespace kvizor::windows {
namespace {

// The edit's own window procedure, which the one below hands every message to.
WNDPROC editProcedure = nullptr;

bool givenBackToNavigation(const MSG* message)
{
    if (!message || message->message != WM_KEYDOWN) return false;
    return message->wParam == VK_TAB || message->wParam == VK_ESCAPE;
}

// A multi-line edit asks for every key, Tab included, and in a dialog it would turn
// Escape into a close of its parent. Here it asks for all but those two, so that
// the message loop's dialog navigation moves the focus on Tab and Escape does
// nothing; Enter stays the edit's (ES_WANTRETURN makes it a line break).
LRESULT CALLBACK dialogKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CallWindowProcW(editProcedure, window, message, wParam, lParam);
    if (message == WM_GETDLGCODE && givenBackToNavigation(reinterpret_cast<const MSG*>(lParam))) {
        result &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
    return result;
}

}  // namespace

HWND createAnswerBox(HWND parent, int id, const RECT& place)
{
    HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | ES_LEFT | ES_MULTILINE |
                                   ES_WANTRETURN | ES_AUTOVSCROLL,
                               place.left, place.top, place.right - place.left, place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
    // 0: as much as the system allows an edit.
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
    editProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&dialogKeys)));
    return box;
}

std::wstring typedText(HWND answerBox)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(answerBox)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(answerBox, text.data(), static_cast<int>(text.size()))));
    return text;
}

void setTypedText(HWND answerBox, std::wstring_view text)
{
    // The edit breaks lines only at CR LF.
    std::wstring lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        if (unit == L'\r' || unit == L'\n') {
            lines += L"\r\n";
            if (unit == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            lines.push_back(unit);
        }
    }
    SetWindowTextW(answerBox, lines.c_str());
}

}  // namespace kvizor::windows
