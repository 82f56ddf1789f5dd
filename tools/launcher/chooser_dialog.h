// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chooser that Kvizor opens with from the menu: the person's lists in the Kvizor
// folder (list_catalogue.h), the one practised last first and selected, and what can
// be done with one. Start (Return, or a double-click) quizzes the list in its folder;
// Open a list… (or a file dropped onto the window) takes in any list the import
// reads; Show in folder and Edit the list hand the folder and the person's own file
// to the desktop's programs; Remove sends the list's folder to the trash (never the
// person's file); Print… prints it or a test of it. Every control has a name a
// screen reader says, and the keyboard reaches each (Tab, the access keys).

#include <QString>

namespace kvizor {

struct ChooserChoice {
    enum class Kind { none, quizFolder, openList };
    Kind kind = Kind::none;
    QString path;  // the folder to quiz in, or the list to open
};

// Runs the chooser over `userFolder` until the person starts a quiz, opens a list or
// closes it. `sample` is the installed sample dictionary.
ChooserChoice chooseList(const QString& userFolder, const QString& sample);

}  // namespace kvizor
