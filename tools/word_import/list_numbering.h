// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text document's automatic list marks as the document shows them: the counters of
// each list's levels, and a level's number written in its format (1, a, A, i, I) or its
// bullet. Word's bullets in the Symbol and Wingdings fonts are private-use characters;
// they are shown as the characters they draw.

#include <QString>

#include <array>
#include <cstdint>

namespace kvizor::import {

enum class NumberFormat { decimal, lowerLetter, upperLetter, lowerRoman, upperRoman, bullet, none };

// "decimal", "lowerLetter", ... (Word) or "1", "a", "A", "i", "I", "" (OpenDocument).
NumberFormat numberFormatNamed(QStringView name);

// `value` written in `format`: 3 as "3", "c", "C", "iii", "III".
QString formattedNumber(std::uint64_t value, NumberFormat format);

// The character a symbol font's private-use bullet draws (U+F0B7 is "•").
QString shownBullet(const QString& bullet);

inline constexpr int listLevels = 10;

// The counters of one list, level by level: a level's next item counts on and the
// deeper levels begin again.
class ListCounters {
public:
    // The number of the next item at `level` (from 0), whose level begins at `start`.
    std::uint64_t next(int level, std::uint64_t start);
    std::uint64_t at(int level) const { return counters_[static_cast<std::size_t>(level)]; }

private:
    std::array<std::uint64_t, listLevels> counters_{};
    std::array<bool, listLevels> begun_{};
};

}  // namespace kvizor::import
