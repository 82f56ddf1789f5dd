// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu entry's start of Kvizor: the program reads slovnik.txt from the folder
// it is started in and writes nothing, so this launcher gives it a folder of the
// user's. At the first start it makes the user's Kvizor folder with a copy of the
// installed sample; later starts find the folder and leave the user's list alone.
// Then it becomes the program, in that folder. When the folder cannot be made, the
// program still starts, on the installed sample, and the reason goes to stderr.
//
// The program and the sample are found relative to this launcher, so an
// installation under any prefix (or a copy of one, as the tests make) is whole.

#include "tools/launcher/user_dictionary.h"
#include "tools/user_folder/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void warn(const QString& message)
{
    std::fprintf(stderr, "kvizor-launcher: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc > 1) {
        warn(QStringLiteral("takes no arguments; it starts kvizor in %1").arg(kvizor::userFolder()));
        return 2;
    }

    const QDir here(QCoreApplication::applicationDirPath());
    const QString program = QDir::cleanPath(here.filePath(QStringLiteral(KVIZOR_LAUNCHER_TO_PROGRAM)));
    const QString sample = QDir::cleanPath(here.filePath(QStringLiteral(KVIZOR_LAUNCHER_TO_SAMPLE)));

    QString folder = kvizor::userFolder();
    const QString problem = folder.isEmpty() ? QStringLiteral("no documents folder")
                                             : kvizor::prepareUserFolder(folder, sample);
    if (!problem.isEmpty() || !QDir::setCurrent(folder)) {
        warn(QStringLiteral("%1; starting on the sample instead")
                 .arg(problem.isEmpty() ? QStringLiteral("cannot enter %1").arg(folder) : problem));
        folder = QFileInfo(sample).path();
        QDir::setCurrent(folder);
    }

    const QByteArray programPath = QFile::encodeName(program);
    char* const programArguments[] = {const_cast<char*>(programPath.constData()), nullptr};
    ::execv(programPath.constData(), programArguments);
    warn(QStringLiteral("cannot start %1: %2").arg(program, QString::fromLocal8Bit(std::strerror(errno))));
    return 127;
}
