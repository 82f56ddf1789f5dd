// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_operations.h"

#include "dictionary/reading_passes.h"
#include "quiz/draw_range.h"
#include "quiz/score_texts.h"

#include <utility>

namespace kvizor {

void startQuiz(QuizState& state)
{
    state.awaitingQuestion = 1;
    state.direction = startDirection;
    countEntries(state.dictFile, state.entryCount);
}

void startAgain(QuizState& state, Display& display)
{
    state.questionCount = 0;
    state.correctCount = 0;
    state.wrongCount = 0;
    state.successPercent = 0;
    display.setAnswerText("");
    display.setCaption(Control::feedback, "");
    display.setCaption(Control::question, "");
    state.awaitingQuestion = 1;
    display.setCaption(Control::questionNumber, questionNumberText(1));
    display.setCaption(Control::correctCount, correctCountText(0));
    display.setCaption(Control::wrongCount, wrongCountText(0));
    display.setCaption(Control::successRate, successRateText(100));
    display.setCaption(Control::errorRate, errorRateText(100));
    display.startedAgain();
}

void drawQuestion(QuizState& state, Display& display)
{
    if (state.awaitingQuestion != 1) return;
    display.setCaption(Control::feedback, "");
    display.setCaption(Control::question, "");
    display.setAnswerText("");
    state.questionWord.clear();
    state.answerWord.clear();
    const bool swapped = directionRow(state.direction).asked == EntryPart::second;
    // The last draw's first part went on to the answer: its storage, empty now, takes
    // this draw's first part again, so that a long word's memory is reused, not
    // faulted in afresh.
    if (swapped) std::swap(state.questionWord, state.answerWord);
    seedFromClock(state.generator, *state.clock);
    const DrawRange range(state.entryCount);
    state.drawnNumber = DrawRange::numberFor(randomBelow(state.generator, range.randomBound()));
    lookupEntry(state.dictFile, state.drawnNumber, state.questionWord, state.answerWord);
    if (swapped) {
        // Moved, not copied: a word can be as long as the file, and each copy of it
        // is fresh memory. The temporary is left empty, its storage passed on, so the
        // next draw's words reuse what this one's held.
        state.swapWord = std::move(state.questionWord);
        state.questionWord = std::move(state.answerWord);
        state.answerWord = std::move(state.swapWord);
        state.swapWord.clear();
    }
    display.setCaption(Control::question, " ", state.questionWord);
    ++state.questionCount;
    display.setCaption(Control::questionNumber, questionNumberText(state.questionCount));
    state.awaitingQuestion = 0;
    display.questionShown(state.questionWord);
    closeDictionary(state.dictFile);
}

void checkAnswer(QuizState& state, Display& display)
{
    if (state.awaitingQuestion == 0) {
        const bool correct = display.answerText() == state.answerWord;
        if (correct) {
            display.setFeedbackColour(FeedbackColour::lime);
            display.setCaption(Control::feedback, " ", state.answerWord);
            ++state.correctCount;
            display.setCaption(Control::correctCount, correctCountText(state.correctCount));
        } else {
            display.setFeedbackColour(FeedbackColour::red);
            display.setCaption(Control::feedback, state.answerWord);
            ++state.wrongCount;
            display.setCaption(Control::wrongCount, wrongCountText(state.wrongCount));
        }
        state.successPercent =
            static_cast<std::int32_t>(std::int64_t{state.correctCount} * 100 / state.questionCount);
        display.setCaption(Control::successRate, successRateText(state.successPercent));
        display.setCaption(Control::errorRate, errorRateText(state.successPercent));
        display.answerJudged(correct, state.answerWord);
    }
    state.awaitingQuestion = 1;
}

void chooseDirection(QuizState& state, Display& display, Direction direction)
{
    const DirectionRow& row = directionRow(direction);
    state.direction = direction;
    display.setCaption(Control::directionLine, caption(row.directionLine));
    display.setCaption(Control::drawButton, caption(row.drawButton));
    display.setCaption(Control::checkButton, caption(row.checkButton));
    display.directionChosen(direction);
    startAgain(state, display);
}

void releaseDictionary(QuizState& state)
{
    state.dictFile.release();
}

}  // namespace kvizor
