// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kvizor::windows {

// The application's title, the caption of its message boxes, formed from the
// program's file name: without its folder, up to its first period, every character
// after the first in lower case ("C:\Apps\QUIZ.EXE" gives "Quiz", "kvizor.exe"
// "kvizor").
std::wstring applicationTitle(std::wstring_view programPath);

// The same of the running program's own file.
std::wstring ownApplicationTitle();

}  // namespace kvizor::windows
