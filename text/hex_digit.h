// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hexadecimal digits, as entry numbers ("$1F", "0x1f") and the driver's quoted bytes
// ("\x1f") write them.

namespace kvizor::text {

// The value of a hexadecimal digit 0-9, a-f or A-F; -1 for any other byte.
constexpr int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace kvizor::text
