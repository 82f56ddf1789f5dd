// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/menu_choice.h"

#include "tools/launcher/chooser_dialog.h"

#include <QFile>

namespace kvizor {

LaunchPlan chooseFromMenu(const QString& userFolder, const InstalledFiles& installed)
{
    for (;;) {
        const ChooserChoice choice = chooseList(userFolder, installed.sample);
        switch (choice.kind) {
        case ChooserChoice::Kind::none:
            return {false, {}, 0};
        case ChooserChoice::Kind::quizFolder:
            return {true, QFile::encodeName(choice.path), 0};
        case ChooserChoice::Kind::openList:
            if (LaunchPlan plan = planListStart(QFile::encodeName(choice.path)); plan.startQuiz) return plan;
            break;
        }
    }
}

}  // namespace kvizor
