// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label of the window: a STATIC child, so that its text is the window's text
// (WM_GETTEXT, a screen reader). It shows an "&" as an "&" (SS_NOPREFIX), expands tabs,
// never wraps, and always takes exactly the size of its text in its font, so a long
// word grows to the right over whatever lies below it in the painting order. Its
// colours are its parent's answer to WM_CTLCOLORSTATIC: the whole rectangle in the
// button face colour, the text over it.

#include <windows.h>

#include <string>
#include <string_view>

namespace kvizor::windows {

HWND createCaptionLabel(HWND parent, int id, std::wstring_view text);

// The code page 1250 `leading` and `text` one after the other, as a label shows them:
// whole up to longestCaption characters (layout/form_layout.h), else the first
// longestCaption - 1 and "…". Only what is shown is converted, however long the text.
std::wstring captionFromCp1250(std::string_view leading, std::string_view text);

// Sets the text and takes its size at once, keeping the top-left corner.
void setCaptionText(HWND label, std::wstring_view text);

// The size `text` takes in the label's font: one block, tabs expanded, trailing
// blanks counted; an empty text takes the size of one blank.
SIZE captionSize(HWND label, std::wstring_view text);
// The same in `font`, measured on `dc`, a memory device context of the screen that
// a caller measuring many labels makes once.
SIZE captionSize(HDC dc, HFONT font, std::wstring_view text);

// Takes the size of the label's own text, as after a change of its font.
void fitCaption(HWND label);

}  // namespace kvizor::windows
