// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the launcher starts the program, and whether it does: the decisions, the
// folders they make and the dialogs they show, apart from starting the program.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

namespace kvizor {

struct InstalledFiles {
    QString program;
    QString sample;
};

struct LaunchPlan {
    bool startQuiz = true;
    QByteArray folder;  // where the program is started, as the file system names it
    int status = 0;     // the launcher's exit status when no quiz starts
};

// The application the launcher's messages and dialogs need: one with widgets
// where there is a display to show them on, a core one otherwise. It is given only
// the program's name: Qt takes options such as -reverse or -stylesheet=FILE from its
// arguments, and the launcher's one argument is a file's name, whatever it looks
// like. Its translations, Slovak in a Slovak locale, are installed.
std::unique_ptr<QCoreApplication> makeApplication(char* programName, bool withDialogs);

// From the menu: the user's Kvizor folder, made with a copy of the sample when it
// has no list, and then, where there is a display, the chooser of the lists in it
// (menu_choice.h); the sample's own folder, with a message, when it cannot be had.
LaunchPlan planMenuStart(const InstalledFiles& installed);

// With a word list, named by its bytes: its own folder (slovnik.txt) or its
// import's (any other).
LaunchPlan planListStart(const QByteArray& list);

// "kvizor-launcher: MESSAGE" on stderr.
void warn(const QString& message);

// Whether there is a display for dialogs: without one (a terminal, a test) a report
// goes to stderr only, as kvizor-import prints it.
bool canShowDialogs();

}  // namespace kvizor
