// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_operations.h"

#include "dictionary/reading_passes.h"
#include "quiz/draw_range.h"
#include "quiz/score_texts.h"

namespace kvizor {

void vymaz(QuizState& state, Display& display)
{
    state.questionCount = 0;
    state.correctCount = 0;
    state.wrongCount = 0;
    state.successPercent = 0;
    display.setMemoText("");
    display.setCaption(Control::Label1, "");
    display.setCaption(Control::Label7, "");
    state.awaitingQuestion = 1;
    display.setCaption(Control::Label2, questionNumberText(1));
    display.setCaption(Control::Label3, correctCountText(0));
    display.setCaption(Control::Label4, wrongCountText(0));
    display.setCaption(Control::Label5, successRateText(100));
    display.setCaption(Control::Label6, errorRateText(100));
}

void drawQuestion(QuizState& state, Display& display)
{
    if (state.awaitingQuestion != 1) return;
    display.setCaption(Control::Label1, "");
    display.setCaption(Control::Label7, "");
    display.setMemoText("");
    state.questionWord.clear();
    state.answerWord.clear();
    seedFromClock(state.generator, *state.clock);
    const DrawRange range(state.entryCount);
    state.drawnNumber = DrawRange::numberFor(randomBelow(state.generator, range.randomBound()));
    lookupEntry(state.dictFile, state.drawnNumber, state.questionWord, state.answerWord);
    if (state.direction == 0) {
        state.swapWord = state.questionWord;
        state.questionWord = state.answerWord;
        state.answerWord = state.swapWord;
    }
    display.setCaption(Control::Label7, " " + state.questionWord);
    ++state.questionCount;
    display.setCaption(Control::Label2, questionNumberText(state.questionCount));
    state.awaitingQuestion = 0;
    closeDictionary(state.dictFile);
}

void checkAnswer(QuizState& state, Display& display)
{
    if (state.awaitingQuestion == 0) {
        if (display.memoText() == state.answerWord) {
            display.setFeedbackColour(FeedbackColour::lime);
            display.setCaption(Control::Label1, " " + state.answerWord);
            ++state.correctCount;
            display.setCaption(Control::Label3, correctCountText(state.correctCount));
        } else {
            display.setFeedbackColour(FeedbackColour::red);
            display.setCaption(Control::Label1, state.answerWord);
            ++state.wrongCount;
            display.setCaption(Control::Label4, wrongCountText(state.wrongCount));
        }
        state.successPercent =
            static_cast<std::int32_t>(std::int64_t{state.correctCount} * 100 / state.questionCount);
        display.setCaption(Control::Label5, successRateText(state.successPercent));
        display.setCaption(Control::Label6, errorRateText(state.successPercent));
    }
    state.awaitingQuestion = 1;
}

}  // namespace kvizor
