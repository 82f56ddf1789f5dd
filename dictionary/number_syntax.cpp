// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/number_syntax.h"

#include "text/hex_digit.h"

namespace kvizor {

using text::hexDigitValue;

namespace {

std::optional<std::int32_t> parseHexDigits(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        int digit = hexDigitValue(c);
        if (digit < 0) return std::nullopt;
        if (value != 0 || digit != 0) ++significant;
        if (significant > 8) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseDecimal(std::string_view run)
{
    bool negative = false;
    if (!run.empty() && (run.front() == '+' || run.front() == '-')) {
        negative = run.front() == '-';
        run.remove_prefix(1);
    }
    if (run.empty()) return std::nullopt;
    // The run is at most 32 bytes, but leading zeros make any length possible for a
    // small value, so the range is checked as the digits come, not by counting them.
    // The magnitude may reach one past the largest number: the smallest one's.
    constexpr std::int64_t limit = -std::int64_t{smallestEntryNumber};
    std::int64_t value = 0;
    for (char c : run) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > largestEntryNumber) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> parseEntryNumber(std::string_view run)
{
    if (run.empty()) return std::nullopt;
    if (run.front() == '$' || run.front() == 'x' || run.front() == 'X') return parseHexDigits(run.substr(1));
    if (run.size() >= 2 && run[0] == '0' && (run[1] == 'x' || run[1] == 'X')) return parseHexDigits(run.substr(2));
    return parseDecimal(run);
}

}  // namespace kvizor
