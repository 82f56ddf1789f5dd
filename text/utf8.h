// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-8, the encoding of the terminal, of the lists the import reads and of every
// text the tools show: what is well-formed, and how a character is written. Free of
// any toolkit.

#include <cstddef>
#include <string>
#include <string_view>

namespace kvizor::text {

// The length of the well-formed UTF-8 sequence that starts at `at` in `bytes`: 1 for
// ASCII, 2 to 4 for more, and 0 when the bytes there form none (a stray continuation
// byte, an overlong form, a surrogate, anything above U+10FFFF, a sequence cut short
// by the end). `at` must be inside `bytes`.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at);

// One character read: its code point and how many bytes it takes.
struct Utf8Character {
    char32_t character = 0;
    std::size_t length = 0;  // 0 when the bytes at the place form no sequence
};

// The character that starts at `at` in `bytes` (which must be inside them): U+FFFD
// and a length of 0 where they form no well-formed sequence.
Utf8Character utf8CharacterAt(std::string_view bytes, std::size_t at);

// The same in text known to be well-formed UTF-8 (decoded, checked): no check, for the
// loops over every character of a list.
inline Utf8Character wellFormedUtf8CharacterAt(std::string_view utf8, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i)
        character = (character << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    return {character, length};
}

// Whether the byte begins a character (is no continuation byte): counting these
// counts characters.
inline bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Whether every byte is ASCII, eight bytes at a time.
bool isAscii(std::string_view bytes);

// Whether all of `bytes` is well-formed UTF-8. Plain ASCII, the bulk of most lists,
// is passed over eight bytes at a time.
bool isWellFormedUtf8(std::string_view bytes);

// Appends the UTF-8 form of `character`, which must be a Unicode scalar value
// (not a surrogate, at most U+10FFFF).
void appendUtf8(char32_t character, std::string& out);

}  // namespace kvizor::text
