// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quiz state: what the program remembers while it runs, under the names that the
// window's handlers give it. The operations on it are in quiz_operations.h.

#include "quiz/clock.h"
#include "quiz/direction.h"
#include "dictionary/dictionary_file.h"
#include "quiz/random_generator.h"

#include <cstdint>
#include <string>

namespace kvizor {

struct QuizState {
    // A 32-bit integer as the other variables; 0 at process start, as they are.
    Direction direction = Direction::slovakToEnglish;
    std::int32_t drawnNumber = 0;
    std::int32_t questionCount = 0;
    std::int32_t correctCount = 0;
    std::int32_t wrongCount = 0;
    std::int32_t successPercent = 0;
    // 1 = no question pending, so the draw button draws; 0 = pending, so the check
    // button checks.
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

}  // namespace kvizor
