// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys of the window's controls, taken in the message loop before the dialog
// navigation (IsDialogMessage) sees them: Enter on a button presses it as a click
// does, and the arrow keys on a button move the focus along the tab order, as they
// do between the buttons of a form. Tab, Shift+Tab and Space are the dialog
// navigation's and the button's own.

#include "windows/main_window.h"

#include <windows.h>

namespace kvizor::windows {

// True when `message` was such a key and has been handled.
bool handleButtonKey(const MainWindow& window, const MSG& message);

// The message loop of the window, to the end of the program; its exit status.
int runMessageLoop(const MainWindow& window);

}  // namespace kvizor::windows
