// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Blanks, named by what they are for. A list's bytes are looked at for the blanks
// that part its fields and words (a blank and a tab, the ASCII ones a keyboard
// types); a word's characters for any white space, which the import makes one
// blank. Free of any toolkit: the white space beyond Latin-1 is Unicode's own list.

#include <string_view>

namespace kvizor::text {

// A blank or a tab: what parts the words and fields of a line.
inline bool isLineBlank(char c) { return c == ' ' || c == '\t'; }

// A blank, a tab or a line end: what a field of nothing but these holds nothing.
inline bool isBlankOrLineEnd(char c) { return isLineBlank(c) || c == '\n' || c == '\r'; }

// Whether `text` holds nothing but blanks, tabs and line ends.
inline bool isBlankText(std::string_view text)
{
    for (const char c : text)
        if (!isBlankOrLineEnd(c)) return false;
    return true;
}

// Any white space of Unicode, the non-breaking spaces among them: inside a word it
// is invisible or cannot be typed, so it becomes one blank.
inline bool isWhiteSpace(char32_t c)
{
    if (c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
    if (c >= 0x2000 && c <= 0x200A) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace kvizor::text
