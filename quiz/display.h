// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kvizor {

// The controls whose captions the quiz writes, by what they show.
enum class Control {
    feedback,        // the expected answer after a check, lime or red
    questionNumber,  // "Číslo otázky: N"
    correctCount,    // "Správne odpovede: N"
    wrongCount,      // "Chybné odpovede: N"
    successRate,     // "Úspešnosť: N %"
    errorRate,       // "Chybovosť: N %"
    question,        // the word asked
    directionLine,   // "Anglicky - Slovensky" or the other way round
    drawButton,      // draws the next question; names the language asked
    checkButton,     // checks the answer; names the language answered
};
inline constexpr std::size_t controlCount = 10;

// The name a control goes by outside the program: the widget's object name and the
// headless driver's output ("Label7" for the question, "Button1" for the draw
// button). The one place where the roles meet those names.
std::string_view controlName(Control control);

enum class FeedbackColour { lime, red };

// Everything the quiz may do to the screen. Texts are code page 1250 bytes; the
// window converts them at its edge, the headless driver prints them.
class Display {
public:
    virtual ~Display() = default;
    virtual void setCaption(Control control, std::string_view text) = 0;
    virtual void setAnswerText(std::string_view text) = 0;
    // The whole text of the answer box, its lines joined by CR LF.
    virtual std::string answerText() const = 0;
    // The font colour of the feedback line.
    virtual void setFeedbackColour(FeedbackColour colour) = 0;
};

}  // namespace kvizor
