// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bytes every instruction set's masks compare with, as the signed bytes the
// vector instructions take; each set's file only broadcasts them.

#include "dictionary/entry_syntax.h"

namespace kvizor::scan::maskByte {

inline constexpr char blank = static_cast<char>(byte::blank);
inline constexpr char lineFeed = static_cast<char>(byte::lineFeed);
inline constexpr char carriageReturn = static_cast<char>(byte::carriageReturn);
inline constexpr char ctrlZ = static_cast<char>(byte::ctrlZ);
inline constexpr char zero = '0';

// A digit test in one comparison: adding `toDigits` moves "0" to "9" to 0x80 to 0x89,
// the lowest signed bytes, so any byte that comes out above `lastDigit` as a signed
// byte is no digit.
inline constexpr char toDigits = static_cast<char>(0x80 - '0');
inline constexpr char lastDigit = static_cast<char>(0x80 + 9);

}  // namespace kvizor::scan::maskByte
