// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/commands.h"
#include "quiz/quiz_operations.h"
#include "tests/support/recording_display.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvizor {
namespace {

using testing::RecordingDisplay;

// A quiz as the window runs it, on a dictionary in a folder of its own that is the
// current folder while the test runs.
class QuizFlow : public ::testing::Test {
protected:
    void start(std::string_view dictionary)
    {
        folder.write("slovnik.txt", dictionary);
        state.clock = &clock;
        commands.start();
    }
    void draw(std::uint32_t milliseconds = 0)
    {
        clock.set(milliseconds);
        commands.draw();
    }
    void answer(std::string_view typed)
    {
        display.answerBox = typed;
        commands.check();
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before it is
    // made current, and the state and display before the commands that work on them.
    testing::TempFolder folder;
    testing::CurrentFolder current{folder.path()};
    QuizState state;
    FixedClock clock;
    RecordingDisplay display;
    // One display takes both roles, the screen and the place where failures are shown, so a test
    // finds captions and failures in the same object.
    QuizCommands commands{state, display, display};
};

// Dictionary text is in code page 1250, where \xe8 is "č". With a single entry each draw asks
// number 1, so tests using it may pass any time.
const std::string oneCat = "1 cat ma\xe8ka\n";

TEST_F(QuizFlow, StartUpCountsTheDictionary)
{
    start("1 cat ma\xe8ka\n2 dog pes\n3 ice cream zmrzlina\n");
    EXPECT_EQ(state.awaitingQuestion, 1);
    EXPECT_EQ(state.direction, Direction::englishToSlovak);
    EXPECT_EQ(state.entryCount, 3);
    EXPECT_TRUE(display.log.empty()) << "start-up writes nothing on the screen";
}

TEST_F(QuizFlow, RightAnswerIsLimeWithABlankWrongIsRedWithout)
{
    start(oneCat);
    draw();
    EXPECT_EQ(display.caption(Control::question), " cat");
    answer("ma\xe8ka");
    EXPECT_EQ(display.feedbackColour, FeedbackColour::lime);
    EXPECT_EQ(display.caption(Control::feedback), " ma\xe8ka");
    EXPECT_EQ(display.caption(Control::correctCount), "Spr\xe1vne odpovede: 1");
    draw(1);
    EXPECT_EQ(display.answerBox, "") << "a draw empties the answer box";
    answer("Ma\xe8ka");
    EXPECT_EQ(display.feedbackColour, FeedbackColour::red);
    EXPECT_EQ(display.caption(Control::feedback), "ma\xe8ka");
    EXPECT_EQ(display.caption(Control::wrongCount), "Chybn\xe9 odpovede: 1");
    EXPECT_EQ(display.caption(Control::successRate), "\xdaspe\x9anos\x9d: 50 %");
    EXPECT_EQ(display.caption(Control::errorRate), "Chybovos\x9d: 50 %");
}

// A text typed as the answer to "cat", and whether it must count as right.
struct AnswerCase {
    const char* name;
    std::string typed;
    bool correct;
};

void PrintTo(const AnswerCase& row, std::ostream* out) { *out << row.name; }

// QuizFlow is already a Test, so the parameter comes in through WithParamInterface; TestWithParam
// would add a second Test base.
class AnswerCheck : public QuizFlow, public ::testing::WithParamInterface<AnswerCase> {};

// The typed text must be the answer byte for byte.
TEST_P(AnswerCheck, ComparesEveryByte)
{
    start(oneCat);
    draw();
    answer(GetParam().typed);
    // Both counters are checked, so an answer that is counted twice or not at all fails too.
    EXPECT_EQ(state.correctCount, GetParam().correct ? 1 : 0);
    EXPECT_EQ(state.wrongCount, GetParam().correct ? 0 : 1);
}

// Nothing is trimmed or folded before the comparison: a line break or a blank at either end makes
// the answer wrong. The empty text is wrong here because the entry has an answer; it matches only
// an empty one.
INSTANTIATE_TEST_SUITE_P(Typed, AnswerCheck,
                         ::testing::Values(AnswerCase{"exact", "ma\xe8ka", true},
                                           AnswerCase{"line_break_after", "ma\xe8ka\r\n", false},
                                           AnswerCase{"other_case", "ma\xc8ka", false},
                                           AnswerCase{"without_diacritics", "macka", false},
                                           AnswerCase{"blank_before", " ma\xe8ka", false},
                                           AnswerCase{"blank_after", "ma\xe8ka ", false},
                                           AnswerCase{"empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rates are the digits alone; the test adds the label and the percent sign.
struct RatesCase {
    const char* name;
    int questions;
    int correct;
    std::string successRate;
    std::string errorRate;
};

void PrintTo(const RatesCase& row, std::ostream* out) { *out << row.name; }

class Rates : public QuizFlow, public ::testing::WithParamInterface<RatesCase> {};

TEST_P(Rates, TruncateAndAddUpToAHundred)
{
    start(oneCat);
    for (int i = 0; i < GetParam().questions; ++i) {
        draw(static_cast<std::uint32_t>(i));
        answer(i < GetParam().correct ? "ma\xe8ka" : "pes");
    }
    EXPECT_EQ(display.caption(Control::successRate), "\xdaspe\x9anos\x9d: " + GetParam().successRate + " %");
    EXPECT_EQ(display.caption(Control::errorRate), "Chybovos\x9d: " + GetParam().errorRate + " %");
    EXPECT_EQ(display.caption(Control::questionNumber), "\xc8\xedslo ot\xe1zky: " + std::to_string(GetParam().questions));
}

INSTANTIATE_TEST_SUITE_P(Runs, Rates,
                         ::testing::Values(RatesCase{"first_right", 1, 1, "100", "0"},
                                           RatesCase{"first_wrong", 1, 0, "0", "100"},
                                           RatesCase{"two_of_three", 3, 2, "66", "34"},
                                           RatesCase{"five_of_seven", 7, 5, "71", "29"},
                                           RatesCase{"two_hundred_right", 200, 200, "100", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts past what times a hundred fits in 32 bits: a run of tens of millions of
// answers (a script, a stuck key) still gives its rate, not an overflow.
TEST_F(QuizFlow, RateOfCountsPastAHundredthOfTheLargestNumber)
{
    start(oneCat);
    draw();
    state.questionCount = 2'000'000'000;
    state.correctCount = 1'499'999'999;
    answer("ma\xe8ka");
    EXPECT_EQ(state.successPercent, 75);
    EXPECT_EQ(display.caption(Control::errorRate), "Chybovos\x9d: 25 %");
}

TEST_F(QuizFlow, Button1WhileAQuestionIsPendingChangesNothing)
{
    start("1 cat ma\xe8ka\n2 dog pes\n");
    draw(0);
    display.answerBox = "ma\xe8";
    const auto logBefore = display.log;
    draw(16);
    EXPECT_EQ(display.log, logBefore);
    EXPECT_EQ(display.answerBox, "ma\xe8");
    EXPECT_EQ(state.questionCount, 1);
    EXPECT_EQ(state.questionWord, "cat");
}

TEST_F(QuizFlow, Button2WithoutAPendingQuestionChangesNothing)
{
    start(oneCat);
    answer("ma\xe8ka");  // at start
    draw();
    answer("ma\xe8ka");
    const auto logAfterCheck = display.log;
    answer("ma\xe8ka");  // after a check
    commands.startAgain();
    const auto logAfterReset = display.log;
    answer("ma\xe8ka");  // after a reset
    EXPECT_EQ(display.log, logAfterReset);
    EXPECT_EQ(logAfterReset.size(), logAfterCheck.size() + 8) << "only the reset wrote";
    EXPECT_EQ(state.correctCount, 0);
}

TEST_F(QuizFlow, ResetDiscardsAPendingQuestionAndKeepsTheDirection)
{
    start("1 ice cream zmrzlina\n");
    commands.chooseDirection(Direction::slovakToEnglish);
    draw();
    commands.startAgain();
    EXPECT_EQ(state.awaitingQuestion, 1);
    EXPECT_EQ(state.questionCount, 0);
    EXPECT_EQ(display.caption(Control::question), "");
    EXPECT_EQ(display.caption(Control::questionNumber), "\xc8\xedslo ot\xe1zky: 1");
    EXPECT_EQ(display.caption(Control::correctCount), "Spr\xe1vne odpovede: 0");
    EXPECT_EQ(display.caption(Control::successRate), "\xdaspe\x9anos\x9d: 100 %");
    EXPECT_EQ(display.caption(Control::errorRate), "Chybovos\x9d: 0 %");
    EXPECT_EQ(display.caption(Control::drawButton), "Slovensky >>") << "a reset leaves the direction";
    draw(1);
    EXPECT_EQ(display.caption(Control::question), " zmrzlina");
}

TEST_F(QuizFlow, SlovakToEnglishAsksTheSlovakWordAndExpectsThePhrase)
{
    start("1 ice cream zmrzlina\n");
    commands.chooseDirection(Direction::slovakToEnglish);
    EXPECT_EQ(display.caption(Control::directionLine), "Slovensky - Anglicky");
    EXPECT_EQ(display.caption(Control::drawButton), "Slovensky >>");
    EXPECT_EQ(display.caption(Control::checkButton), "Anglicky >>");
    draw();
    EXPECT_EQ(display.caption(Control::question), " zmrzlina");
    answer("ice cream");
    EXPECT_EQ(display.caption(Control::feedback), " ice cream");
    EXPECT_EQ(state.correctCount, 1);

    commands.chooseDirection(Direction::englishToSlovak);
    EXPECT_EQ(display.caption(Control::directionLine), "Anglicky - Slovensky");
    EXPECT_EQ(display.caption(Control::drawButton), "Anglicky >>");
    EXPECT_EQ(display.caption(Control::checkButton), "Slovensky >>");
    EXPECT_EQ(state.correctCount, 0) << "a direction switch starts again";
}

TEST_F(QuizFlow, ChoosingTheDirectionInForceStillStartsAgain)
{
    start(oneCat);
    draw();
    commands.chooseDirection(Direction::englishToSlovak);
    EXPECT_EQ(state.awaitingQuestion, 1);
    EXPECT_EQ(state.questionCount, 0);
    EXPECT_EQ(state.direction, Direction::englishToSlovak);
}

TEST_F(QuizFlow, NumberNobodyCarriesGivesAnEmptyQuestionThatAnEmptyAnswerMatches)
{
    start("1 cat ma\xe8ka\n3 dog pes\n");
    draw(11);  // draws 2
    ASSERT_EQ(state.drawnNumber, 2);
    EXPECT_EQ(display.caption(Control::question), " ");
    EXPECT_EQ(state.questionCount, 1);
    answer("");
    EXPECT_EQ(display.feedbackColour, FeedbackColour::lime);
    EXPECT_EQ(display.caption(Control::feedback), " ");
}

TEST_F(QuizFlow, FailingDrawEmptiesTheLinesAndLeavesNoQuestionPending)
{
    start("1 cat ma\xe8ka\n2 dog pes\nthree tri x\n");
    ASSERT_EQ(display.failures, std::vector<std::string>{"106 Invalid numeric input."});
    EXPECT_EQ(state.entryCount, 2) << "the count of the entries read before the failure";
    display.captions[static_cast<int>(Control::question)] = " old";
    display.answerBox = "typed";
    draw(0);
    EXPECT_EQ(display.failures.size(), 2u);
    EXPECT_EQ(display.caption(Control::question), "");
    EXPECT_EQ(display.caption(Control::feedback), "");
    EXPECT_EQ(display.answerBox, "");
    EXPECT_EQ(state.awaitingQuestion, 1);
    EXPECT_EQ(state.questionCount, 0);
    EXPECT_EQ(state.questionWord, "cat") << "what the entries before the failure appended";
    draw(16);
    EXPECT_EQ(display.failures.size(), 3u) << "the next press tries again";
}

TEST_F(QuizFlow, MissingDictionaryFailsAtStartAndAtEveryDraw)
{
    state.clock = &clock;
    commands.start();
    EXPECT_EQ(display.failures, std::vector<std::string>{"2 File not found."});
    EXPECT_EQ(state.entryCount, 0);
    EXPECT_EQ(state.awaitingQuestion, 1);
    EXPECT_EQ(state.direction, Direction::englishToSlovak);
    draw(5);
    EXPECT_EQ(display.failures.size(), 2u);
    // Present later, it is read, but the count of 0 makes every draw ask for 1.
    folder.write("slovnik.txt", "1 cat ma\xe8ka\n2 dog pes\n");
    draw(99);
    EXPECT_EQ(state.drawnNumber, 1);
    EXPECT_EQ(display.caption(Control::question), " cat");
}

TEST_F(QuizFlow, DictionaryChangedBetweenDrawsIsReadAnew)
{
    start(oneCat);
    draw();
    answer("");
    folder.write("slovnik.txt", "1 dog pes\n2 new nov\xfd\n");
    draw(1);
    EXPECT_EQ(display.caption(Control::question), " dog");
    EXPECT_EQ(state.entryCount, 1) << "the count is taken at start-up only";
}

// A failed draw leaves no question pending, so each of the 2000 presses opens the file again. With
// the failure at start-up that makes 2001.
TEST_F(QuizFlow, ThousandsOfFailingDrawsLeaveNoDescriptorOpen)
{
    start("1 a b\nbad c d\n");
    const std::size_t before = testing::openDescriptorCount();
    for (int i = 0; i < 2000; ++i) draw(static_cast<std::uint32_t>(i));
    EXPECT_EQ(display.failures.size(), 2001u);
    EXPECT_EQ(testing::openDescriptorCount(), before);
}

}  // namespace
}  // namespace kvizor
