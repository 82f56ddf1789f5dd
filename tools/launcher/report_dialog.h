// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a person is told about a word list before its quiz: Qt dialogs, real
// windows that the keyboard works (Return the default button, Escape cancels, Tab
// to the details) and that a screen reader reads, their texts being labels.

#include "tools/word_import/import_report.h"

#include <QString>
#include <QStringList>

namespace kvizor {

// The import changed words or left pairs out: how many pairs are in the quiz, how
// many were changed and how many left out, each left-out pair with its line and
// reason in the details. True when the person starts the quiz (the default
// button), false when they cancel.
bool confirmImportReport(const QString& listName, const import::ImportReport& report);

enum class ReportAnswer { start, adjust, cancel };

// The same, with an "Adjust..." button when `offerAdjusting` (the person changes how
// the list is read: import_preview_dialog.h).
ReportAnswer askAboutImport(const QString& listName, const import::ImportReport& report, bool offerAdjusting);

// The list gave nothing the quiz can ask: the reason, and no quiz.
void showNothingToAsk(const QString& listName, const import::ImportReport& report);

// A folder's dictionary that an editor left unreadable to the quiz was mended
// (folder_check.h): what was wrong, what was done, where the edited version is kept,
// and which file to edit. True when the person starts the quiz.
bool confirmMended(const QString& listName, const QStringList& reasons, const import::ImportReport& report,
                   const QString& kept);

// One that cannot be mended: what was wrong and why, and no quiz.
void showUnmendable(const QString& listName, const QStringList& reasons, const QString& problem);

// The person's own dictionary needs mending, which Kvizor does not do to it: what is
// wrong; where the quiz would still show its letters right, true when the person
// starts it all the same; where not, only Close, and false.
bool confirmPersonsOwn(const QString& listName, const QStringList& reasons, bool readable);

// A failure before any import (no Kvizor folder, say): the reason, and no quiz.
void showLaunchProblem(const QString& listName, const QString& problem);

}  // namespace kvizor
