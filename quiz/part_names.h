// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's parts the quiz writes, by role, and the names they go by outside the
// program: each widget's object name, the rows of the layout table
// (layout/form_layout.cpp), the headless driver's output and commands ("Label7" is the
// question, "Button1Click" the draw). The one table between the two; the items of the
// menu "Preklad" are named in the directions' table (quiz/direction.h).

#include <array>
#include <cstddef>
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

// Each name is a literal, so data() ends in a NUL.
constexpr std::string_view controlName(Control control)
{
    // In the order of Control.
    constexpr std::array<std::string_view, controlCount> names = {
        "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Button1", "Button2",
    };
    return names.at(static_cast<std::size_t>(control));
}

// The menu item that starts the run of questions again: its click is a command of the
// quiz's (the driver's "Zaniznovu1Click"). The names of the parts the quiz never
// writes are the windows' own (layout/part_names.h).
namespace partName {
inline constexpr std::string_view startAgainItem = "Zaniznovu1";
}  // namespace partName

}  // namespace kvizor
