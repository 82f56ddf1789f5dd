// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu entry's start of Kvizor, and what a file manager runs to open a word
// list with it. The program reads slovnik.txt from the folder it is started in and
// writes nothing, so this launcher gives it a folder, then becomes the program
// there:
// - from the menu, the user's Kvizor folder, made at the first start with a copy
//   of the installed sample (the sample itself when no folder can be had), and on a
//   display the chooser of the lists in it;
// - with a dictionary named slovnik.txt, that file's own folder, as the program
//   always reads it;
// - with any other list, a folder of the list's own inside the user's Kvizor
//   folder, where the list is imported; a report comes first when the import
//   changed words or left pairs out, and instead of the quiz when nothing is left.
//
// The program and the sample are found relative to this launcher, so an
// installation under any prefix (or a copy of one, as the tests make) is whole.

#include "platform_start/platform_start.h"
#include "tools/launcher/before_quiz.h"
#include "tools/launcher/launch_plan.h"
#include "tools/launcher/list_name.h"
#include "tools/launcher/opened_lists.h"
#include "tools/shared/file_size_limit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <unistd.h>

namespace {

int launch(int argc, char* argv[])
{
    // As the program itself starts Qt: the report dialog would otherwise make libdbus
    // launch a session bus that outlives us, and a display that cannot be opened
    // would end in Qt's abort instead of one line.
    kvizor::preventSessionBusLaunch();
    // A list's dictionary written past `ulimit -f` fails with "File too large", said
    // and cleaned up, instead of SIGXFSZ ending the launcher without a word.
    kvizor::tools::reportWritesPastTheFileSizeLimit();
    std::optional<kvizor::PlatformStartWatch> startWatch(std::in_place, argc > 0 ? argv[0] : nullptr);
    // The list's name as the file system has it: bytes, in whatever encoding.
    const QByteArray list = argc == 2 ? QByteArray(argv[1]) : QByteArray();
    static char fallbackName[] = "kvizor-launcher";
    std::unique_ptr<QCoreApplication> application =
        kvizor::makeApplication(argc > 0 ? argv[0] : fallbackName, true);
    startWatch.reset();
    if (argc > 2) {
        kvizor::warn(QCoreApplication::translate("Launcher", "takes one word list at most, the file to quiz"));
        return 2;
    }

    const QDir here(QCoreApplication::applicationDirPath());
    const kvizor::InstalledFiles installed{
        QDir::cleanPath(here.filePath(QStringLiteral(KVIZOR_LAUNCHER_TO_PROGRAM))),
        QDir::cleanPath(here.filePath(QStringLiteral(KVIZOR_LAUNCHER_TO_SAMPLE)))};
    const kvizor::LaunchPlan plan =
        kvizor::readyForQuiz(list.isEmpty() ? kvizor::planMenuStart(installed) : kvizor::planListStart(list));
    const QString cannotStart = QCoreApplication::translate("Launcher", "cannot start %1: %2");
    const QString cannotEnter = QCoreApplication::translate("Launcher", "cannot enter %1: %2; no quiz starts");
    if (plan.startQuiz) kvizor::noteOpened(QFile::decodeName(plan.folder));
    // The dialogs are over: the program gets the display and nothing of ours.
    application.reset();
    if (!plan.startQuiz)
        return plan.status;

    // The program reads slovnik.txt from the folder it starts in: anywhere else it
    // would quiz whatever dictionary lies there.
    if (::chdir(plan.folder.constData()) != 0) {
        kvizor::warn(cannotEnter.arg(kvizor::shownName(plan.folder), QString::fromLocal8Bit(std::strerror(errno))));
        return 2;
    }
    const QByteArray programPath = QFile::encodeName(installed.program);
    char* const programArguments[] = {const_cast<char*>(programPath.constData()), nullptr};
    ::execv(programPath.constData(), programArguments);
    kvizor::warn(cannotStart.arg(installed.program, QString::fromLocal8Bit(std::strerror(errno))));
    return 127;
}

}  // namespace

int main(int argc, char* argv[])
{
    try {
        return launch(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("kvizor-launcher: out of memory; no quiz starts\n", stderr);
        return 2;
    }
}
