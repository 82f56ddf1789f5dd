// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Kvizor started from the menu where there is a display: the chooser over the
// person's Kvizor folder, and what it leads to. A list opened from it goes the way a
// list opened from the file manager goes (its report first, where one is due); a
// list whose opening is cancelled or fails brings the chooser back.

#include "tools/launcher/launch_plan.h"

#include <QString>

namespace kvizor {

LaunchPlan chooseFromMenu(const QString& userFolder, const InstalledFiles& installed);

}  // namespace kvizor
