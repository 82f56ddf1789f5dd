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

// Whether all of `bytes` is well-formed UTF-8. Plain ASCII, the bulk of most lists,
// is passed over eight bytes at a time.
bool isWellFormedUtf8(std::string_view bytes);

// Appends the UTF-8 form of `character`, which must be a Unicode scalar value
// (not a surrogate, at most U+10FFFF).
void appendUtf8(char32_t character, std::string& out);

}  // namespace kvizor::text
