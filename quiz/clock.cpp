// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clock.h"

#include <time.h>

namespace kvizor {

namespace {

// Supplies the UTC time of day in milliseconds, read from the real-time clock afresh on each call
// and handed out through one shared instance that holds no data.
class SystemClock final : public Clock {
public:
    std::uint32_t millisecondsSinceMidnightUtc() override
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        constexpr std::int64_t millisecondsPerDay = 86'400'000;
        std::int64_t milliseconds = static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
        // The remainder drops the whole days: 86,401,500 leaves 1,500.
        return static_cast<std::uint32_t>(milliseconds % millisecondsPerDay);
    }
};

}  // namespace

Clock& systemClock()
{
    static SystemClock clock;
    return clock;
}

}  // namespace kvizor
