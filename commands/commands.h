// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bodies of the main window's handlers, free of any toolkit: the window calls
// them from its events, the headless driver from its script (under the handlers'
// names, FormCreate, Button1Click, ...). Each command runs one
// quiz operation; an input/output failure or an allocation that fails inside it is
// caught here, as at the event level, and handed to the host to show, after which
// the program goes on with the quiz state where the command left it.

#include "quiz/quiz_operations.h"

#include <string>
#include <string_view>

namespace kvizor {

// Where failures that reach the event level are shown: the window's message box,
// or a line of the driver's output.
class FailureHost {
public:
    virtual ~FailureHost() = default;
    // `text` is the message as the user sees it.
    virtual void showFailure(int code, std::string_view text) = 0;
};

// Running out of memory in a command is shown like an input/output failure, as
// "Out of memory." with this code. The input/output failures' codes are 2 to 5, 106
// and the platform's error numbers (all below 200 on Linux), so 203 is told apart
// from every one of them.
inline constexpr int outOfMemoryCode = 203;
inline constexpr const char* outOfMemoryMessage = "Out of memory";

// A failure's message as shown: a "." appended unless it is empty or its last byte
// is "." (46) or below.
std::string shownFailureText(std::string_view message);

class QuizCommands {
public:
    QuizCommands(QuizState& state, Display& display, FailureHost& host)
        : state_(state), display_(display), host_(host)
    {
    }

    // The window's creation: no question pending, English to Slovak, the dictionary
    // counted.
    void start();
    void draw();
    void check();
    void startAgain();       // "Začni znovu"
    // An item of the menu "Preklad": the direction's captions, and the run of
    // questions started again, also when the direction stays.
    void chooseDirection(Direction direction);

private:
    template <class Action>
    void runCatchingFailures(Action action);

    QuizState& state_;
    Display& display_;
    FailureHost& host_;
};

}  // namespace kvizor
