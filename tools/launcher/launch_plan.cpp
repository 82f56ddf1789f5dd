// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/launch_plan.h"

#include "dictionary/dictionary_file.h"
#include "tools/launcher/list_folder.h"
#include "tools/launcher/list_import.h"
#include "tools/launcher/menu_choice.h"
#include "tools/launcher/report_dialog.h"
#include "tools/launcher/user_dictionary.h"
#include "tools/translations/translations.h"
#include "tools/user_folder/user_folder.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

namespace kvizor {

namespace {

// A dialog needs a display; without one (a terminal, a test) the report goes to
// stderr only, as kvizor-import prints it.
bool canShowDialogs()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

void warn(const QString& message)
{
    std::fprintf(stderr, "kvizor-launcher: %s\n", message.toLocal8Bit().constData());
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool withDialogs)
{
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    std::unique_ptr<QCoreApplication> application;
    if (withDialogs && display)
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    installTranslations(*application);
    return application;
}

LaunchPlan planMenuStart(const InstalledFiles& installed)
{
    const QString folder = userFolder();
    const QString problem = folder.isEmpty() ? QCoreApplication::translate("Launcher", "no home folder (HOME names none)")
                                             : prepareUserFolder(folder, installed.sample);
    if (problem.isEmpty() && QFileInfo(folder).isDir())
        return canShowDialogs() ? chooseFromMenu(folder, installed) : LaunchPlan{true, folder, 0};
    warn(QCoreApplication::translate("Launcher", "%1; starting on the sample instead").arg(problem.isEmpty() ? QCoreApplication::translate("Launcher", "cannot enter %1").arg(folder) : problem));
    return {true, QFileInfo(installed.sample).path(), 0};
}

LaunchPlan planListStart(const QString& list)
{
    const QFileInfo listInfo(list);
    if (listInfo.fileName() == QString::fromLatin1(dictionaryFileName))
        return {true, listInfo.absolutePath(), 0};

    const QString listName = listInfo.fileName();
    auto refuse = [&](const QString& problem) {
        warn(QStringLiteral("%1: %2").arg(list, problem));
        if (canShowDialogs()) showLaunchProblem(listName, problem);
        return LaunchPlan{false, {}, 2};
    };
    const QString user = userFolder();
    if (user.isEmpty())
        return refuse(QCoreApplication::translate("Launcher", "there is no Kvizor folder to import it into: no home folder (HOME names none)"));
    const ListFolder own = folderForList(user, list);
    if (own.path.isEmpty())
        return refuse(own.problem);
    if (!listNeedsImport(list, own.path))
        return {true, own.path, 0};

    const ListImport imported = importListInto(list, own.path);
    if (imported.status == 2) {
        if (canShowDialogs()) showNothingToAsk(listName, imported.report);
        return {false, {}, 2};
    }
    if (imported.status == 1 && canShowDialogs() && !confirmImportReport(listName, imported.report)) {
        dropImport(own.path);
        return {false, {}, 0};
    }
    if (const QString problem = adoptImport(own.path); !problem.isEmpty())
        return refuse(problem);
    return {true, own.path, 0};
}

}  // namespace kvizor
