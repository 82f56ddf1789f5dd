// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a person is told about a word list before its quiz: Qt dialogs, real
// windows that the keyboard works (Return the default button, Escape cancels, Tab
// to the details) and that a screen reader reads, their texts being labels.

#include "tools/word_import/import_report.h"

#include <QString>

namespace kvizor {

// The import changed words or left pairs out: how many pairs are in the quiz, how
// many were changed and how many left out, each left-out pair with its line and
// reason in the details. True when the person starts the quiz (the default
// button), false when they cancel.
bool confirmImportReport(const QString& listName, const import::ImportReport& report);

// The list gave nothing the quiz can ask: the reason, and no quiz.
void showNothingToAsk(const QString& listName, const import::ImportReport& report);

// A failure before any import (no Kvizor folder, say): the reason, and no quiz.
void showLaunchProblem(const QString& listName, const QString& problem);

}  // namespace kvizor
