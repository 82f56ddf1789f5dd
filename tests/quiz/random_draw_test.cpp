// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/draw_range.h"
#include "quiz/quiz_operations.h"
#include "quiz/random_generator.h"
#include "tests/support/recording_display.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <vector>

namespace kvizor {
namespace {

// One step of the generator: the seed before it, the upper bound n, and the seed and number it
// must give.
struct RandomCase {
    const char* name;
    std::uint32_t seed;
    std::uint32_t n;
    std::uint32_t nextSeed;
    std::uint32_t result;
};

void PrintTo(const RandomCase& row, std::ostream* out) { *out << row.name; }

class RandomBelow : public ::testing::TestWithParam<RandomCase> {};

// The values were worked out apart from the code, with arbitrary-precision integers.
TEST_P(RandomBelow, StepsTheSeedAndScalesItsUpperBits)
{
    // The call changes the generator it is given, so the result is checked first and then the seed
    // left behind, from which a further number would come.
    RandomGenerator generator{GetParam().seed};
    EXPECT_EQ(randomBelow(generator, GetParam().n), GetParam().result);
    EXPECT_EQ(generator.seed, GetParam().nextSeed);
}

// The result is the new seed times n, divided by 2^32 and cut: 1655067934 * 1000 / 2^32 gives 385.
// It therefore stays below n, and a range of 0 gives 0 with no division by n, while the seed still
// moves on.
INSTANTIATE_TEST_SUITE_P(Values, RandomBelow,
                         ::testing::Values(RandomCase{"seed_zero", 0, 10, 1, 0},
                                           RandomCase{"small_range", 12345, 1000, 1655067934, 385},
                                           RandomCase{"last_millisecond", 86399999, 111, 3106359292, 80},
                                           RandomCase{"range_of_one", 43200000, 1, 1620567553, 0},
                                           RandomCase{"range_of_zero", 500, 0, 2963397061, 0},
                                           RandomCase{"full_range", 777, 4294967295u, 1641591598, 1641591597}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count is signed, and negative counts are part of what is tested.
struct DrawCase {
    const char* name;
    std::int32_t entryCount;
    std::uint32_t milliseconds;
    std::int32_t drawnNumber;
};

void PrintTo(const DrawCase& row, std::ostream* out) { *out << row.name; }

class DrawnNumber : public ::testing::TestWithParam<DrawCase> {};

// The state is filled by hand instead of through FormCreate, so the count need not fit the
// one-line dictionary. awaitingQuestion has to be 1, or the draw would do nothing.
TEST_P(DrawnNumber, IsTheRandomNumberPlusOneWrapping)
{
    testing::TempFolder folder;
    testing::CurrentFolder current(folder.path());
    folder.write("slovnik.txt", "1 a b\n");
    FixedClock clock(GetParam().milliseconds);
    QuizState state;
    state.clock = &clock;
    state.awaitingQuestion = 1;
    state.entryCount = GetParam().entryCount;
    testing::RecordingDisplay display;
    drawQuestion(state, display);
    EXPECT_EQ(state.drawnNumber, GetParam().drawnNumber);
}

// The number is the generator's result plus one: 80 becomes 81 for the count of 111. A count of -1
// enters as 4294967295, so time 777 gives 1641591597 + 1. At time 16 the sum is 2156413009, beyond
// the largest signed value, and wraps to -2138554287.
INSTANTIATE_TEST_SUITE_P(Counts, DrawnNumber,
                         ::testing::Values(DrawCase{"count_zero_always_one", 0, 12345, 1},
                                           DrawCase{"count_one_always_one", 1, 86399999, 1},
                                           DrawCase{"sample_count", 111, 86399999, 81},
                                           DrawCase{"minus_one_enters_unsigned", -1, 777, 1641591598},
                                           DrawCase{"minus_one_gives_negative", -1, 16, -2138554287}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both lists are put to the range, not to the draws: `drawn` holds numbers it must contain, even
// if the 20,000 draws happen to miss them, and `neverDrawn` those it must not.
struct RangeCase {
    const char* name;
    std::int32_t entryCount;
    std::vector<std::int32_t> drawn;
    std::vector<std::int32_t> neverDrawn;
};

void PrintTo(const RangeCase& row, std::ostream* out) { *out << row.name; }

class DrawRangeOfACount : public ::testing::TestWithParam<RangeCase> {};

// The range the checker relies on must hold every number the draw gives: 20,000 draws
// at times across the day all land in it, and it names the numbers it holds.
TEST_P(DrawRangeOfACount, HoldsEveryNumberTheDrawGives)
{
    const DrawRange range(GetParam().entryCount);
    testing::TempFolder folder;
    testing::CurrentFolder current(folder.path());
    folder.write("slovnik.txt", "1 a b\n");
    FixedClock clock;
    QuizState state;
    state.clock = &clock;
    state.entryCount = GetParam().entryCount;
    testing::RecordingDisplay display;
    for (std::uint32_t i = 0; i < 20'000; ++i) {
        // Steps of 4.321 seconds cross the whole day once; the last few of the 20,000 pass
        // midnight and wrap to its start.
        clock.set(i * 4'321u % 86'400'000);
        // A draw that succeeds sets this to 0. Unless it is put back, later draws would be ignored
        // and the same number tested again and again.
        state.awaitingQuestion = 1;
        drawQuestion(state, display);
        // Stops at the first number outside the range instead of reporting thousands.
        ASSERT_TRUE(range.contains(state.drawnNumber)) << state.drawnNumber;
    }
    for (std::int32_t number : GetParam().drawn) EXPECT_TRUE(range.contains(number)) << number;
    for (std::int32_t number : GetParam().neverDrawn) EXPECT_FALSE(range.contains(number)) << number;
}

// A negative count is taken as unsigned, so the range runs up from 1, past INT_MAX to INT_MIN, and
// on to the count itself. For -5 that is 1 to 4294967291, which ends at -5 and leaves out -4 to 0.
// For INT_MIN it ends right at INT_MIN, so INT_MIN + 1 is out.
INSTANTIATE_TEST_SUITE_P(
    Counts, DrawRangeOfACount,
    ::testing::Values(RangeCase{"count_zero_draws_one", 0, {1}, {0, 2, -1}},
                      RangeCase{"count_one", 1, {1}, {0, 2}},
                      RangeCase{"count_five", 5, {1, 5}, {0, 6, -5, INT_MIN, INT_MAX}},
                      RangeCase{"largest_count", INT_MAX, {1, INT_MAX}, {0, -1, INT_MIN}},
                      RangeCase{"minus_one_draws_all_but_zero", -1, {1, INT_MAX, INT_MIN, -1}, {0}},
                      RangeCase{"minus_five_skips_minus_four_to_zero", -5, {1, INT_MIN, -5}, {-4, -1, 0}},
                      RangeCase{"smallest_count", INT_MIN, {1, INT_MAX, INT_MIN}, {INT_MIN + 1, -1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The system clock counts from midnight UTC on 1 January 1970 without leap seconds, so the
// remainder of a day's length is the time of day.
std::uint32_t millisecondsSinceMidnightUtc(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(time.time_since_epoch()).count();
    constexpr std::int64_t millisecondsPerDay = 86'400'000;
    // In C++ the remainder of a negative number is negative or zero; adding a day and taking the
    // remainder again brings it into 0 to 86,399,999. A time of -1 gives 86,399,999, and 0 stays
    // 0.
    return static_cast<std::uint32_t>(((sinceEpoch % millisecondsPerDay) + millisecondsPerDay) % millisecondsPerDay);
}

// The system clock reads the time of day in UTC: between two readings of the
// standard library's clock taken around it (a reading across midnight wraps).
TEST(SystemClock, ReadsTheTimeOfDayInUtc)
{
    const std::uint32_t before = millisecondsSinceMidnightUtc(std::chrono::system_clock::now());
    const std::uint32_t reading = systemClock().millisecondsSinceMidnightUtc();
    const std::uint32_t after = millisecondsSinceMidnightUtc(std::chrono::system_clock::now());
    // The readings are in order unless midnight fell between them, so the plain bounds hold only
    // in this branch.
    if (before <= after) {
        EXPECT_GE(reading, before);
        EXPECT_LE(reading, after);
    } else {
        // With 86,399,998 before and 3 after, a reading of 86,399,999 or of 1 is right, and
        // neither lies between the two as numbers; meeting one bound is enough.
        EXPECT_TRUE(reading >= before || reading <= after) << before << " " << reading << " " << after;
    }
}

}  // namespace
}  // namespace kvizor
