// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/direction.h"
#include "quiz/part_names.h"

#include <string>
#include <string_view>

namespace kvizor {

enum class FeedbackColour { lime, red };

// Everything the quiz may do to the screen. Texts are code page 1250 bytes; the
// window converts them at its edge, the headless driver prints them.
class Display {
public:
    virtual ~Display() = default;
    // The caption is `leading` followed by `text`, handed over in two parts so that a
    // word as long as the dictionary is not copied only to put a blank before it.
    virtual void setCaption(Control control, std::string_view leading, std::string_view text) = 0;
    void setCaption(Control control, std::string_view text) { setCaption(control, {}, text); }
    virtual void setAnswerText(std::string_view text) = 0;
    // The whole text of the answer box, its lines joined by CR LF.
    virtual std::string answerText() const = 0;
    // The font colour of the feedback line.
    virtual void setFeedbackColour(FeedbackColour colour) = 0;

    // What came of an operation, told once it is on the screen, so that the window
    // can say it to a screen reader without working it out from the captions.
    // A draw showed `questionWord` and now waits for its answer.
    virtual void questionShown(std::string_view questionWord) = 0;
    // A check judged the answer right or wrong; `answerWord` was expected.
    virtual void answerJudged(bool correct, std::string_view answerWord) = 0;
    // A direction was chosen (also the one in force) and its captions shown; the
    // run of questions then starts again.
    virtual void directionChosen(Direction direction) = 0;
    // The counts start again from 0; no question is pending.
    virtual void startedAgain() = 0;
};

}  // namespace kvizor
