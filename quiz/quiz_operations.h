// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operations on the quiz state: reset, draw and check. They write to the screen
// only through a Display and read the dictionary through the dictionary module, so a
// test or the headless driver can run a whole quiz without a window.

#include "quiz/display.h"
#include "quiz/quiz_state.h"

namespace kvizor {

// The window's creation: no question pending, English to Slovak, and the dictionary
// counted, which fixes the range of every later draw. Throws InOutError when the
// dictionary cannot be counted, with the state set as far as it came.
void startQuiz(QuizState& state);

// Starts a new run of questions: counts to 0, the answer box, feedback line and
// question line emptied, no question pending, the score texts written anew.
void startAgain(QuizState& state, Display& display);

// Draws the next question when none is pending: a random entry number, its words
// looked up in the dictionary (swapped where the direction asks the second part), the
// question shown and counted. Throws InOutError when the dictionary cannot be read,
// after emptying the lines and with no question pending.
void drawQuestion(QuizState& state, Display& display);

// Judges the answer box against the expected answer when a question is pending,
// shows the answer in lime or red and updates the counts and rates. Always leaves
// no question pending.
void checkAnswer(QuizState& state, Display& display);

// An item of the menu "Preklad": the direction's captions, then a new run of
// questions, also when the direction stays.
void chooseDirection(QuizState& state, Display& display, Direction direction);

// A command that failed part way (out of memory) may leave the dictionary open: it is
// released, so that no descriptor is held while the failure is shown.
void releaseDictionary(QuizState& state);

}  // namespace kvizor
