// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/clock.h"

#include <cstdint>

namespace kvizor {

// The draw's random numbers: a linear congruential generator with one 32-bit state
// word, re-seeded from the clock before every draw, so that two draws in the same
// millisecond give the same number.
struct RandomGenerator {
    std::uint32_t seed = 0;
};

void seedFromClock(RandomGenerator& generator, Clock& clock);

// A number from 0 to n - 1, taking n as unsigned; 0 for n = 0.
std::uint32_t randomBelow(RandomGenerator& generator, std::uint32_t n);

}  // namespace kvizor
