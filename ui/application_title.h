// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kvizor {

// The application's title, the caption of its message boxes, formed from the name the
// program was started by: the file name without its folder, up to its first period,
// every character after the first in lower case ("/opt/QUIZ.EXE" gives "Quiz",
// "kvizor" stays "kvizor"). Takes argv[0] rather than the resolved executable, so a
// link is named as it was typed.
QString applicationTitle(const QString& programPath);

}  // namespace kvizor
