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
    generator.seed = generator.seed * 134775813u + 1u;  // wraps modulo 2^32
    return static_cast<std::uint32_t>((std::uint64_t{n} * generator.seed) >> 32);
}

}  // namespace kvizor
