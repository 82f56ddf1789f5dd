#pragma once

// The quiz: the state of one run of questions and the operations on it.
//
// QuizState holds what the program remembers while it runs, under the names the
// window's code has always used. The operations write to the screen only through a
// Display, and read the dictionary through the dictionary module, so a test or the
// headless driver can run a whole quiz without a window.

#include "quiz/clock.h"
#include "dictionary/dictionary_file.h"
#include "quiz/display.h"
#include "quiz/random_generator.h"

#include <cstdint>
#include <string>

namespace kvizor {

struct QuizState {
    // 1 = English to Slovak (the question is the English word), 0 = Slovak to English.
    std::int32_t direction = 0;
    std::int32_t drawnNumber = 0;
    std::int32_t questionCount = 0;
    std::int32_t correctCount = 0;
    std::int32_t wrongCount = 0;
    std::int32_t successPercent = 0;
    // 1 = no question pending, so Button1 draws; 0 = pending, so Button2 checks.
    std::int32_t awaitingQuestion = 0;
    // The range of every draw, counted once at start-up.
    std::int32_t entryCount = 0;
    std::string questionWord;
    std::string answerWord;
    std::string swapWord;
    DictionaryFile dictFile;
    RandomGenerator generator;
    Clock* clock = &systemClock();
};

// The one quiz state of the process, shared by the window and its handlers.
QuizState& quizState();

// Starts a new run of questions: counts to 0, the answer box, feedback line and
// question line emptied, no question pending, the score texts written anew.
void vymaz(QuizState& state, Display& display);

// Draws the next question when none is pending: a random entry number, its words
// looked up in the dictionary (swapped in the Slovak-to-English direction), the
// question shown and counted. Throws InOutError when the dictionary cannot be read,
// after emptying the lines and with no question pending.
void drawQuestion(QuizState& state, Display& display);

// Judges the answer box against the expected answer when a question is pending,
// shows the answer in lime or red and updates the counts and rates. Always leaves
// no question pending.
void checkAnswer(QuizState& state, Display& display);

}  // namespace kvizor
