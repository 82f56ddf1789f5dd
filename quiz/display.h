// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kvizor {

// The controls whose captions the quiz writes.
enum class Control { Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Button1, Button2 };

// "Label1", "Button2", ...
std::string_view controlName(Control control);

enum class FeedbackColour { lime, red };

// Everything the quiz may do to the screen. Texts are code page 1250 bytes; the
// window converts them at its edge, the headless driver prints them.
class Display {
public:
    virtual ~Display() = default;
    virtual void setCaption(Control control, std::string_view text) = 0;
    // The answer box Memo1.
    virtual void setMemoText(std::string_view text) = 0;
    // The whole text of the answer box, its lines joined by CR LF.
    virtual std::string memoText() const = 0;
    // The font colour of the feedback line Label1.
    virtual void setFeedbackColour(FeedbackColour colour) = 0;
};

}  // namespace kvizor
