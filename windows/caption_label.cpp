// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/caption_label.h"

#include "layout/form_layout.h"
#include "windows/wide_text.h"

#include <string>

namespace kvizor::windows {
namespace {

std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

std::wstring captionFromCp1250(std::string_view leading, std::string_view text)
{
    // One character more than is shown, so that the cut sees the text is longer.
    const std::size_t room = longestCaption + 1;
    leading = leading.substr(0, room);
    text = text.substr(0, room - leading.size());
    std::wstring caption = fromCp1250(leading);
    caption += fromCp1250(text);
    if (caption.size() > longestCaption) {
        caption.resize(longestCaption - 1);
        caption.push_back(L'\u2026');
    }
    return caption;
}

HWND createCaptionLabel(HWND parent, int id, std::wstring_view text)
{
    const std::wstring caption(text);
    return CreateWindowExW(0, L"STATIC", caption.c_str(),
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

SIZE captionSize(HDC dc, HFONT font, std::wstring_view text)
{
    const HGDIOBJ before = SelectObject(dc, font);
    const std::wstring_view measured = text.empty() ? std::wstring_view(L" ") : text;
    RECT block{0, 0, 0, 0};
    DrawTextW(dc, measured.data(), static_cast<int>(measured.size()), &block,
              DT_CALCRECT | DT_LEFT | DT_TOP | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, before);
    return {block.right - block.left, block.bottom - block.top};
}

SIZE captionSize(HWND label, std::wstring_view text)
{
    HDC dc = GetDC(label);
    const SIZE size = captionSize(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), text);
    ReleaseDC(label, dc);
    return size;
}

void setCaptionText(HWND label, std::wstring_view text)
{
    const std::wstring caption(text);
    // Sized first, so the text is drawn once, into its new rectangle.
    const SIZE size = captionSize(label, caption);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowTextW(label, caption.c_str());
}

void fitCaption(HWND label)
{
    const SIZE size = captionSize(label, textOf(label));
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kvizor::windows
