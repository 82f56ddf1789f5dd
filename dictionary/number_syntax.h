// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace kvizor {

// The longest run of non-blank bytes taken as an entry number; the rest of a longer
// run belongs to the entry text.
inline constexpr std::size_t maxNumberLength = 32;

// The range of an entry number: a signed 32-bit integer.
inline constexpr std::int32_t smallestEntryNumber = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t largestEntryNumber = std::numeric_limits<std::int32_t>::max();

// Converts an entry number: decimal with an optional sign and leading zeros, from
// -2147483648 to 2147483647; or hexadecimal after "$", "x", "X", "0x" or "0X", no
// sign, at most 8 significant digits, read as a 32-bit two's complement number.
// Anything else is no number.
std::optional<std::int32_t> parseEntryNumber(std::string_view run);

}  // namespace kvizor
