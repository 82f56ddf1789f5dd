// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/layout_fonts.h"

#include <cwchar>

namespace kvizor::windows {

OwnedFont createFont(const LayoutFont& face, const LayoutScale& scale)
{
    LOGFONTW font{};
    // Negative: the characters' height, without the internal leading.
    font.lfHeight = -scale.pixels(face.pixelSize);
    font.lfWeight = FW_NORMAL;
    font.lfItalic = face.italic ? TRUE : FALSE;
    font.lfCharSet = static_cast<BYTE>(face.characterSet);
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // The faces are ASCII names.
    std::size_t i = 0;
    for (; face.family[i] != '\0' && i + 1 < LF_FACESIZE; ++i) font.lfFaceName[i] = static_cast<wchar_t>(face.family[i]);
    font.lfFaceName[i] = L'\0';
    return OwnedFont(CreateFontIndirectW(&font));
}

}  // namespace kvizor::windows
