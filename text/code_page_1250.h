// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Code page 1250, the one encoding of the dictionary and of every text below the
// window, in both directions. Each byte stands for one character: the 123 that the
// code page assigns, and the five it leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98)
// as the C1 controls of the same value, so that every byte string survives the round
// trip through Unicode. Used by the window, the checker and the import and export
// tools; free of any toolkit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::text {

// The character a byte stands for.
char32_t decodeCp1250(unsigned char byte);

// The byte of a character; none when the code page lacks it.
std::optional<unsigned char> encodeCp1250(char32_t character);

// The bytes as UTF-8.
std::string utf8FromCp1250(std::string_view bytes);

struct Cp1250Encoding {
    std::string bytes;  // the text, with `replacement` for each character the code page lacks
    std::vector<std::size_t> unencodable;  // where those characters are, counted in characters
};

// Encodes text given as code points; characters the code page lacks are reported,
// not dropped, so the caller decides what the user is told.
Cp1250Encoding encodeCp1250(std::u32string_view text, char replacement = '?');

}  // namespace kvizor::text
