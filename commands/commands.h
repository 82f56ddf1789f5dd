#pragma once

// The bodies of the main window's handlers, free of any toolkit: the window calls
// them from its events, the headless driver from its script. Each command runs one
// quiz operation; an input/output failure that reaches the command is caught here,
// as at the event level, and handed to the host to show, after which the program
// goes on.

#include "quiz/quiz_state.h"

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
    void FormCreate();
    void Button1Click();        // draw
    void Button2Click();        // check
    void Zaniznovu1Click();     // "Začni znovu": start again
    void Zosloveniny1Click();   // "Zo slovenčiny"
    void Doslovensiny1Click();  // "Do slovensčiny"

    // Sets the direction (0 or 1), writes the three captions that show it and
    // starts the run of questions again, also when the direction stays.
    void setDirection(std::int32_t direction);

private:
    template <class Action>
    void runCatchingFailures(Action action);

    QuizState& state_;
    Display& display_;
    FailureHost& host_;
};

}  // namespace kvizor
