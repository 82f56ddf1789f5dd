// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/commands.h"
#include "quiz/display.h"

#include <string>
#include <vector>

namespace kvizor::testing {

// A Display that keeps what a window would show and a log of every operation in
// the order it came, as the driver prints them.
class RecordingDisplay final : public Display, public FailureHost {
public:
    using Display::setCaption;
    void setCaption(Control control, std::string_view leading, std::string_view text) override
    {
        captions[static_cast<int>(control)] = std::string(leading) + std::string(text);
        log.push_back(std::string(controlName(control)) + "=" + captions[static_cast<int>(control)]);
    }
    void setAnswerText(std::string_view text) override
    {
        answerBox = text;
        log.push_back("memo=" + std::string(text));
    }
    std::string answerText() const override { return answerBox; }
    void setFeedbackColour(FeedbackColour colour) override
    {
        feedbackColour = colour;
        log.push_back(colour == FeedbackColour::lime ? "colour=lime" : "colour=red");
    }
    void questionShown(std::string_view questionWord) override { told.push_back("question shown " + std::string(questionWord)); }
    void answerJudged(bool correct, std::string_view answerWord) override
    {
        told.push_back(std::string(correct ? "right, " : "wrong, ") + std::string(answerWord));
    }
    void directionChosen(Direction direction) override
    {
        told.push_back("direction " + std::to_string(static_cast<int>(direction)));
    }
    void startedAgain() override { told.push_back("started again"); }
    void showFailure(int code, std::string_view text) override
    {
        failures.push_back(std::to_string(code) + " " + std::string(text));
        log.push_back("failure=" + failures.back());
    }

    const std::string& caption(Control control) const { return captions[static_cast<int>(control)]; }

    std::string captions[controlCount];
    std::string answerBox;
    FeedbackColour feedbackColour = FeedbackColour::red;
    std::vector<std::string> failures;
    std::vector<std::string> log;
    // What the quiz told of its operations, in order; not in `log`, which is what
    // the screen shows.
    std::vector<std::string> told;
};

}  // namespace kvizor::testing
