// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/launch_plan.h"

#include "tools/launcher/menu_choice.h"
#include "tools/launcher/user_dictionary.h"
#include "tools/translations/translations.h"
#include "tools/user_folder/user_folder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace kvizor {

bool canShowDialogs()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void warn(const QString& message)
{
    std::fprintf(stderr, "kvizor-launcher: %s\n", message.toLocal8Bit().constData());
}

std::unique_ptr<QCoreApplication> makeApplication(char* programName, bool withDialogs)
{
    // Qt keeps the references for the application's life.
    static int argumentCount = 1;
    static char* arguments[] = {programName, nullptr};
    arguments[0] = programName;
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    std::unique_ptr<QCoreApplication> application;
    if (withDialogs && display)
        application = std::make_unique<QApplication>(argumentCount, arguments);
    else
        application = std::make_unique<QCoreApplication>(argumentCount, arguments);
    installTranslations(*application);
    return application;
}

LaunchPlan planMenuStart(const InstalledFiles& installed)
{
    const QString folder = userFolder();
    const QString problem = folder.isEmpty() ? QCoreApplication::translate("Launcher", "no home folder (HOME names none)")
                                             : prepareUserFolder(folder, homeFolder(), installed.sample);
    if (problem.isEmpty() && QFileInfo(folder).isDir())
        return canShowDialogs() ? chooseFromMenu(folder, installed) : LaunchPlan{true, QFile::encodeName(folder), 0};
    warn(QCoreApplication::translate("Launcher", "%1; starting on the sample instead").arg(problem.isEmpty() ? QCoreApplication::translate("Launcher", "cannot enter %1").arg(folder) : problem));
    return {true, QFile::encodeName(QFileInfo(installed.sample).path()), 0};
}

}  // namespace kvizor
