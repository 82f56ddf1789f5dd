// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answer box: the desktop's multi-line EDIT with a sunken border. Lines wrap at
// the box's width, there are no scroll bars and the text scrolls up as lines are
// added; Enter is a line break in the text, while Tab, Shift+Tab and Escape go back
// to the window's dialog navigation; no length limit of its own.

#include <windows.h>

#include <string>
#include <string_view>

namespace kvizor::windows {

// The box at `place` in its parent.
HWND createAnswerBox(HWND parent, int id, const RECT& place);

// What was typed, its lines joined by CR LF, nothing after the last one; breaks made
// only by wrapping are not in it.
std::wstring typedText(HWND answerBox);
// Replaces the text; a CR LF, a lone LF or a lone CR starts a new line.
void setTypedText(HWND answerBox, std::wstring_view text);

}  // namespace kvizor::windows
