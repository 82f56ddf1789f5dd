// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/system_colours.h"

namespace kvizor::windows {

int systemColourIndex(SystemColour colour)
{
    switch (colour) {
    case SystemColour::buttonFace: return COLOR_BTNFACE;
    case SystemColour::windowText: return COLOR_WINDOWTEXT;
    case SystemColour::window: return COLOR_WINDOW;
    case SystemColour::scrollBar: return COLOR_SCROLLBAR;
    case SystemColour::buttonShadow: return COLOR_BTNSHADOW;
    case SystemColour::buttonHighlight: return COLOR_BTNHIGHLIGHT;
    }
    return COLOR_BTNFACE;
}

COLORREF colourRef(SystemColour colour) { return GetSysColor(systemColourIndex(colour)); }

COLORREF colourRef(const LayoutColour& colour)
{
    switch (colour.source) {
    case LayoutColour::Source::inherited: return colourRef(SystemColour::windowText);
    case LayoutColour::Source::system: return colourRef(colour.system);
    case LayoutColour::Source::fixed: return colourRef(colour.rgb);
    }
    return colourRef(SystemColour::windowText);
}

HBRUSH systemBrush(SystemColour colour) { return GetSysColorBrush(systemColourIndex(colour)); }

}  // namespace kvizor::windows
