// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/commands.h"
#include "quiz/quiz_operations.h"
#include "tests/support/recording_display.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace kvizor {
namespace {

using testing::RecordingDisplay;

// A screen that runs out of memory when it is given a text for one control: what a
// command does when an allocation fails in the middle of it. Emptying the control
// allocates nothing and works.
class FailingDisplay final : public Display, public FailureHost {
public:
    using Display::setCaption;
    void setCaption(Control control, std::string_view leading, std::string_view text) override
    {
        if (failAt == control && !(leading.empty() && text.empty())) throw std::bad_alloc();
        screen.setCaption(control, leading, text);
    }
    void setAnswerText(std::string_view text) override { screen.setAnswerText(text); }
    std::string answerText() const override { return screen.answerText(); }
    void setFeedbackColour(FeedbackColour colour) override { screen.setFeedbackColour(colour); }
    void questionShown(std::string_view questionWord) override { screen.questionShown(questionWord); }
    void answerJudged(bool correct, std::string_view answerWord) override { screen.answerJudged(correct, answerWord); }
    void directionChosen(Direction direction) override { screen.directionChosen(direction); }
    void startedAgain() override { screen.startedAgain(); }
    void showFailure(int code, std::string_view text) override { screen.showFailure(code, text); }

    std::optional<Control> failAt;
    RecordingDisplay screen;
};

struct State {
    std::int32_t direction;
    std::int32_t awaitingQuestion;
    std::int32_t questionCount;
    std::int32_t correctCount;
};

bool operator==(const State& a, const State& b)
{
    return a.direction == b.direction && a.awaitingQuestion == b.awaitingQuestion &&
           a.questionCount == b.questionCount && a.correctCount == b.correctCount;
}

void PrintTo(const State& s, std::ostream* out)
{
    *out << "direction=" << s.direction << " awaitingQuestion=" << s.awaitingQuestion
         << " questionCount=" << s.questionCount << " correctCount=" << s.correctCount;
}

struct OutOfMemoryCase {
    const char* name;
    // Run after a first question was drawn and answered right, and a second drawn.
    std::function<void(QuizCommands&)> command;
    Control failAt;
    State after;
};

void PrintTo(const OutOfMemoryCase& row, std::ostream* out) { *out << row.name; }

class OutOfMemoryInACommand : public ::testing::TestWithParam<OutOfMemoryCase> {};

TEST_P(OutOfMemoryInACommand, IsShownAsAFailureAndLeavesTheStateWhereTheCommandStopped)
{
    testing::TempFolder folder;
    testing::CurrentFolder current(folder.path());
    folder.write("slovnik.txt", "1 cat ma\xe8ka\n");
    QuizState state;
    FixedClock clock;
    state.clock = &clock;
    FailingDisplay display;
    QuizCommands commands(state, display, display);
    commands.start();
    commands.draw();
    display.screen.answerBox = "ma\xe8ka";
    commands.check();
    commands.draw();
    ASSERT_EQ(state.questionCount, 2);
    const std::size_t descriptors = testing::openDescriptorCount();

    display.failAt = GetParam().failAt;
    GetParam().command(commands);
    EXPECT_EQ(display.screen.failures, std::vector<std::string>{"203 Out of memory."});
    EXPECT_EQ((State{static_cast<std::int32_t>(state.direction), state.awaitingQuestion, state.questionCount, state.correctCount}),
              GetParam().after);
    EXPECT_EQ(testing::openDescriptorCount(), descriptors) << "no dictionary is left open";

    // The run goes on.
    display.failAt.reset();
    commands.startAgain();
    commands.draw();
    EXPECT_EQ(state.questionCount, 1);
    EXPECT_EQ(state.awaitingQuestion, 0);
    EXPECT_EQ(display.screen.failures.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OutOfMemoryInACommand,
    ::testing::Values(
        // The second question is still pending, so the draw does nothing; a reset
        // first lets it draw and fail at showing the question, before counting it.
        OutOfMemoryCase{"draw_fails_at_showing_the_question",
                        [](QuizCommands& c) {
                            c.check();
                            c.draw();
                        },
                        Control::question, State{1, 1, 2, 1}},
        OutOfMemoryCase{"check_fails_at_showing_the_answer", [](QuizCommands& c) { c.check(); },
                        Control::feedback, State{1, 0, 2, 1}},
        OutOfMemoryCase{"reset_fails_at_the_score", [](QuizCommands& c) { c.startAgain(); }, Control::questionNumber,
                        State{1, 1, 0, 0}},
        OutOfMemoryCase{"direction_fails_at_its_caption", [](QuizCommands& c) { c.chooseDirection(Direction::slovakToEnglish); },
                        Control::directionLine, State{0, 0, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
