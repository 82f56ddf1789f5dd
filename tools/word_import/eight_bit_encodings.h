// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 8-bit encodings of Czech and Slovak texts (code page 1250, ISO-8859-2, IBM 852,
// Kamenický, Mac Central European, KOI8-CS, ...), told apart by libenca, which was
// made for them, and read through its own tables of their characters.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvizor::import {

struct EightBitEncoding {
    int charset = -1;   // libenca's number
    std::string name;   // for the note: "IBM 852 (DOS Latin 2)"
};

// The encoding libenca finds for Slovak text in `bytes`; none when it cannot tell
// (too little text with letters beyond ASCII, or bytes of none of them).
std::optional<EightBitEncoding> tellEightBitEncoding(std::string_view bytes);

// The encoding of that name (libenca's or iconv's: "IBM852", "macce", "KEYBCS2"), when
// libenca has a table of its characters.
std::optional<EightBitEncoding> eightBitEncodingNamed(const std::string& name);

// The character of each byte; U+FFFD for a byte the encoding has none for.
std::array<char32_t, 256> charactersOf(const EightBitEncoding& encoding);

// Whether it is code page 1250, which the program's own codec reads.
bool isCodePage1250(const EightBitEncoding& encoding);

// `bytes` as UTF-8; a byte the encoding has no character for becomes U+FFFD and is
// counted in `damaged`.
std::string utf8FromEightBit(const EightBitEncoding& encoding, std::string_view bytes, std::uint64_t& damaged);

}  // namespace kvizor::import
