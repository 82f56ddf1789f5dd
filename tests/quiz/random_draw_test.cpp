#include "quiz/quiz_state.h"
#include "quiz/random_generator.h"
#include "tests/support/recording_display.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <climits>

namespace kvizor {
namespace {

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
    RandomGenerator generator{GetParam().seed};
    EXPECT_EQ(randomBelow(generator, GetParam().n), GetParam().result);
    EXPECT_EQ(generator.seed, GetParam().nextSeed);
}

INSTANTIATE_TEST_SUITE_P(Values, RandomBelow,
                         ::testing::Values(RandomCase{"seed_zero", 0, 10, 1, 0},
                                           RandomCase{"small_range", 12345, 1000, 1655067934, 385},
                                           RandomCase{"last_millisecond", 86399999, 111, 3106359292, 80},
                                           RandomCase{"range_of_one", 43200000, 1, 1620567553, 0},
                                           RandomCase{"range_of_zero", 500, 0, 2963397061, 0},
                                           RandomCase{"full_range", 777, 4294967295u, 1641591598, 1641591597}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrawCase {
    const char* name;
    std::int32_t entryCount;
    std::uint32_t milliseconds;
    std::int32_t drawnNumber;
};

void PrintTo(const DrawCase& row, std::ostream* out) { *out << row.name; }

class DrawnNumber : public ::testing::TestWithParam<DrawCase> {};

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

INSTANTIATE_TEST_SUITE_P(Counts, DrawnNumber,
                         ::testing::Values(DrawCase{"count_zero_always_one", 0, 12345, 1},
                                           DrawCase{"count_one_always_one", 1, 86399999, 1},
                                           DrawCase{"sample_count", 111, 86399999, 81},
                                           DrawCase{"minus_one_enters_unsigned", -1, 777, 1641591598},
                                           DrawCase{"minus_one_gives_negative", -1, 16, -2138554287}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemClock, ReadsATimeOfDay)
{
    EXPECT_LT(systemClock().millisecondsSinceMidnightUtc(), 86'400'000u);
}

}  // namespace
}  // namespace kvizor
