// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout's colours as the desktop gives them: the system colours of its scheme
// (button face, window text, window, scroll bar, button shadow and highlight) and
// the fixed ones.

#include "layout/form_layout.h"

#include <windows.h>

namespace kvizor::windows {

int systemColourIndex(SystemColour colour);  // COLOR_BTNFACE, ...
COLORREF colourRef(SystemColour colour);
constexpr COLORREF colourRef(Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }
// A text colour of a row; `inherited` is the window text colour.
COLORREF colourRef(const LayoutColour& colour);
// The desktop's own brush of a system colour, which is never deleted.
HBRUSH systemBrush(SystemColour colour);

}  // namespace kvizor::windows
