// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/display.h"

namespace kvizor {

// Turns a control into its fixed name, a view of a string literal that stays valid for the whole
// run; a value outside the enumeration falls past the switch and gives "?".
std::string_view controlName(Control control)
{
    switch (control) {
    case Control::Label1: return "Label1";
    case Control::Label2: return "Label2";
    case Control::Label3: return "Label3";
    case Control::Label4: return "Label4";
    case Control::Label5: return "Label5";
    case Control::Label6: return "Label6";
    case Control::Label7: return "Label7";
    case Control::Label8: return "Label8";
    case Control::Button1: return "Button1";
    case Control::Button2: return "Button2";
    }
    return "?";
}

}  // namespace kvizor
