// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers a draw can give, for the quiz that draws and for the checker that tells
// the user which entries are never asked.

#include <cstdint>

namespace kvizor {

// A draw takes the count of entries as an unsigned 32-bit bound for randomBelow and
// adds 1, wrapping modulo 2^32. So a count n >= 1 draws 1 to n; a count of 0 draws 1
// only (randomBelow(0) is 0); a negative count enters as 2^32 + n and draws every
// number but those from n + 1 to 0.
class DrawRange {
public:
    explicit DrawRange(std::int32_t entryCount) : bound_(static_cast<std::uint32_t>(entryCount)) {}

    // What randomBelow is given.
    std::uint32_t randomBound() const { return bound_; }
    // The entry number drawn for randomBelow's result.
    static std::int32_t numberFor(std::uint32_t random) { return static_cast<std::int32_t>(random + 1u); }
    // Whether some draw gives `number`.
    bool contains(std::int32_t number) const
    {
        const auto drawn = static_cast<std::uint32_t>(number);
        return drawn >= 1 && drawn <= (bound_ == 0 ? 1 : bound_);
    }

private:
    std::uint32_t bound_;
};

}  // namespace kvizor
