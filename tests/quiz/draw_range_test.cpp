// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which entry numbers a draw can give, for a count the counting pass found.
#include "quiz/draw_range.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>

namespace kvizor {
namespace {

struct DrawCase {
    const char* name;
    std::int32_t number;
    std::int32_t count;
    bool drawn;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class IsDrawn : public ::testing::TestWithParam<DrawCase> {};

TEST_P(IsDrawn, FollowsTheDrawOfTheProgram)
{
    EXPECT_EQ(DrawRange(GetParam().count).contains(GetParam().number), GetParam().drawn);
}

// A negative count enters the draw as 2^32 + count; the draw plus 1 wraps around, so
// every number is drawn but those from count + 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Ranges, IsDrawn,
    ::testing::Values(DrawCase{"first", 1, 5, true}, DrawCase{"last", 5, 5, true},
                      DrawCase{"above", 6, 5, false}, DrawCase{"zero", 0, 5, false},
                      DrawCase{"count_zero_draws_one", 1, 0, true}, DrawCase{"count_zero_not_two", 2, 0, false},
                      DrawCase{"count_zero_not_zero", 0, 0, false},
                      DrawCase{"negative_count_draws_the_largest", INT_MAX, -1, true},
                      DrawCase{"negative_count_draws_the_smallest", INT_MIN, -1, true},
                      DrawCase{"negative_count_draws_itself", -5, -5, true},
                      DrawCase{"negative_count_skips_just_above_it", -4, -5, false},
                      DrawCase{"negative_count_skips_zero", 0, -1, false},
                      DrawCase{"negative_count_draws_one", 1, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
