// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/random_generator.h"

namespace kvizor {

void seedFromClock(RandomGenerator& generator, Clock& clock)
{
    generator.seed = clock.millisecondsSinceMidnightUtc();
}

std::uint32_t randomBelow(RandomGenerator& generator, std::uint32_t n)
{
    // The multiplier, the increment and the scaling are those of the draw the quiz has
    // always made: the same clock gives the same word as it always has, which recorded
    // sessions and the users' habits rely on. Not a good generator, and it need not be:
    // one number a draw, from a fresh seed. The state wraps modulo 2^32.
    generator.seed = generator.seed * 134775813u + 1u;
    // The high half of n times the state: a number below n without a division.
    return static_cast<std::uint32_t>((std::uint64_t{n} * generator.seed) >> 32);
}

}  // namespace kvizor
