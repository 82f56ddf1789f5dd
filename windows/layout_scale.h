// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout was drawn at 96 dots per inch; on a denser screen the whole of it grows
// by the screen's factor, places, sizes and fonts alike, as Qt's high-DPI scaling
// grows the Linux window.

#include "layout/form_layout.h"

#include <windows.h>

namespace kvizor::windows {

inline constexpr int designDpi = 96;

class LayoutScale {
public:
    explicit LayoutScale(int dpi) : dpi_(dpi > 0 ? dpi : designDpi) {}

    int dpi() const { return dpi_; }
    int pixels(int designPixels) const { return MulDiv(designPixels, dpi_, designDpi); }
    RECT rect(LayoutRect rect) const
    {
        const int left = pixels(rect.left);
        const int top = pixels(rect.top);
        return {left, top, left + pixels(rect.width), top + pixels(rect.height)};
    }
    SIZE size(LayoutSize size) const { return {pixels(size.width), pixels(size.height)}; }

private:
    int dpi_;
};

}  // namespace kvizor::windows
