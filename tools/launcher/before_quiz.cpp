// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/before_quiz.h"

#include "tools/launcher/folder_check.h"
#include "tools/launcher/report_dialog.h"
#include "tools/user_folder/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvizor {

LaunchPlan readyForQuiz(const LaunchPlan& plan)
{
    if (!plan.startQuiz) return plan;
    const QString folder = QFile::decodeName(plan.folder);
    const QString user = userFolder();
    const FolderMend mend = mendFolderDictionary(folder, user);
    if (mend.outcome == FolderMend::Outcome::clean) return plan;

    const QString name = QDir::cleanPath(folder) == QDir::cleanPath(user) ? QStringLiteral("slovnik.txt")
                                                                         : QFileInfo(folder).fileName();
    const QString reasons = mend.reasons.join(QStringLiteral("; "));
    if (mend.outcome == FolderMend::Outcome::personsOwn) {
        warn(QCoreApplication::translate("Launcher", "%1: %2; it is your own, so Kvizor leaves it as it is")
                 .arg(folder, reasons));
        if (!canShowDialogs()) return plan;
        // Wrong letters are no quiz; numbers that are off still make one.
        return confirmPersonsOwn(name, mend.reasons, mend.readable) ? plan : LaunchPlan{false, {}, 0};
    }
    if (mend.outcome == FolderMend::Outcome::unusable) {
        warn(QCoreApplication::translate("Launcher", "%1: %2; it cannot be brought back (%3), so no quiz starts")
                 .arg(folder, reasons, mend.problem));
        if (canShowDialogs()) showUnmendable(name, mend.reasons, mend.problem);
        return {false, {}, 2};
    }
    warn(QCoreApplication::translate("Launcher", "%1: %2; brought back to code page 1250 and numbered again, the edited version kept as %3")
             .arg(folder, reasons, mend.kept));
    if (canShowDialogs() && !confirmMended(name, mend.reasons, mend.report, mend.kept)) return {false, {}, 0};
    return plan;
}

}  // namespace kvizor
