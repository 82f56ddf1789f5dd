// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/commands.h"
#include "tests/support/recording_display.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kvizor {
namespace {

using testing::RecordingDisplay;

const std::string oneCat = "1 cat ma\xe8ka\n";

struct ToldCase {
    const char* name;
    std::string dictionary;
    // Run after the start; the clock stands at 0.
    std::function<void(QuizCommands&, RecordingDisplay&)> commands;
    std::vector<std::string> told;
};

void PrintTo(const ToldCase& row, std::ostream* out) { *out << row.name; }

class WhatCameOfIt : public ::testing::TestWithParam<ToldCase> {
protected:
    testing::TempFolder folder;
    testing::CurrentFolder current{folder.path()};
    QuizState state;
    FixedClock clock;
    RecordingDisplay display;
    QuizCommands commands{state, display, display};
};

// What the quiz tells its display of each operation, for the window to say to a
// screen reader: only what did happen, once, after it is on the screen.
TEST_P(WhatCameOfIt, IsToldOnceAfterItIsShown)
{
    folder.write("slovnik.txt", GetParam().dictionary);
    state.clock = &clock;
    commands.start();
    GetParam().commands(commands, display);
    EXPECT_EQ(display.told, GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WhatCameOfIt,
    ::testing::Values(
        ToldCase{"draw", oneCat, [](QuizCommands& c, RecordingDisplay&) { c.draw(); }, {"question shown cat"}},
        ToldCase{"draw_while_pending", oneCat,
                 [](QuizCommands& c, RecordingDisplay&) {
                     c.draw();
                     c.draw();
                 },
                 {"question shown cat"}},
        ToldCase{"draw_that_fails", "x\n", [](QuizCommands& c, RecordingDisplay&) { c.draw(); }, {}},
        ToldCase{"draw_of_a_number_nobody_carries", "2 a b\n", [](QuizCommands& c, RecordingDisplay&) { c.draw(); },
                 {"question shown "}},
        ToldCase{"right_answer", oneCat,
                 [](QuizCommands& c, RecordingDisplay& d) {
                     c.draw();
                     d.answerBox = "ma\xe8ka";
                     c.check();
                 },
                 {"question shown cat", "right, ma\xe8ka"}},
        ToldCase{"wrong_answer", oneCat,
                 [](QuizCommands& c, RecordingDisplay& d) {
                     c.draw();
                     d.answerBox = "pes";
                     c.check();
                 },
                 {"question shown cat", "wrong, ma\xe8ka"}},
        ToldCase{"check_with_no_question", oneCat, [](QuizCommands& c, RecordingDisplay&) { c.check(); }, {}},
        ToldCase{"start_again", oneCat, [](QuizCommands& c, RecordingDisplay&) { c.startAgain(); }, {"started again"}},
        ToldCase{"slovak_to_english", oneCat,
                 [](QuizCommands& c, RecordingDisplay&) {
                     c.chooseDirection(Direction::slovakToEnglish);
                     c.draw();
                 },
                 {"direction 0", "started again", "question shown ma\xe8ka"}},
        ToldCase{"english_to_slovak_in_force", oneCat,
                 [](QuizCommands& c, RecordingDisplay&) { c.chooseDirection(Direction::englishToSlovak); },
                 {"direction 1", "started again"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
