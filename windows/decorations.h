// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form's painted parts as child windows of their own, so that the order of the
// siblings is the painting order: the background picture, the lowered bevels that
// frame the two areas and the outlined panels inside them. None takes the mouse or
// the focus. A bevel's window is only its one-pixel frame (a window region), so
// what lies beneath its inside shows through.

#include "layout/form_layout.h"

#include <windows.h>

namespace kvizor::windows {

// Registers the window classes of the three kinds; once, before the form is built.
void registerDecorations(HINSTANCE instance);

// The window class of a kind of decoration; none for the other kinds.
const wchar_t* decorationClass(ControlClass kind);

// The screen's dots per inch, by which a decoration scales its lines and picture.
void setDecorationDpi(HWND decoration, int dpi);

}  // namespace kvizor::windows
