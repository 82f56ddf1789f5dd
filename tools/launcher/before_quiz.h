// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The last step before the quiz starts in a folder: its dictionary mended where an
// editor left it unreadable to the quiz (folder_check.h), with a short report of what
// was done, in a dialog where there is a display and on stderr always; no quiz when
// it cannot be mended, or when the person cancels.

#include "tools/launcher/launch_plan.h"

namespace kvizor {

LaunchPlan readyForQuiz(const LaunchPlan& plan);

}  // namespace kvizor
