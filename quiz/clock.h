// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace kvizor {

// The time of day that seeds every draw.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since midnight, Coordinated Universal Time: 0 to 86,399,999.
    virtual std::uint32_t millisecondsSinceMidnightUtc() = 0;
};

// The system's real-time clock.
Clock& systemClock();

// A clock that reads what it was last set to; for the driver and tests.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::uint32_t milliseconds = 0) : milliseconds_(milliseconds) {}
    void set(std::uint32_t milliseconds) { milliseconds_ = milliseconds; }
    std::uint32_t millisecondsSinceMidnightUtc() override { return milliseconds_; }

private:
    std::uint32_t milliseconds_;
};

}  // namespace kvizor
