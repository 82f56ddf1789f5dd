// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Spotting text that was saved as UTF-8: the program reads code page 1250, one byte a
// letter, so a UTF-8 "č" (C4 8D) comes out as two wrong letters and can never be
// typed as an answer.

#include <cstddef>
#include <optional>
#include <string_view>

namespace kvizor::check {

// The offset of the first well-formed UTF-8 sequence of two to four bytes in `bytes`
// (no overlong forms, no surrogates, nothing above U+10FFFF); none when there is none.
// Plain ASCII is not such a sequence: it reads the same in both encodings.
std::optional<std::size_t> findUtf8Sequence(std::string_view bytes);

// Whether `bytes` are UTF-8 through and through, with at least one such sequence:
// text that was saved as UTF-8 and is best shown as it was written.
bool isUtf8Text(std::string_view bytes);

}  // namespace kvizor::check
