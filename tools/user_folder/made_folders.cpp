// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/user_folder/made_folders.h"

#include "tools/shared/regular_file.h"
#include "tools/shared/tool_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kvizor {

namespace {

// Said in the launcher's words by kvizor-import too, which has no Qt translator.
QString said(const std::string& text)
{
    return QString::fromStdString(text);
}

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Why `path`, which is there, is no folder to make one in.
QString whyNoFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return said(tools::toolText("Launcher", "%1 is a symbolic link to %2, which does not exist"))
            .arg(path, info.symLinkTarget());
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return lastSystemError();
    if (S_ISREG(status.st_mode)) return said(tools::toolText("Launcher", "%1 is a file, not a folder")).arg(path);
    return said(tools::toolText("Launcher", "%1 is %2, not a folder"))
        .arg(path, QString::fromStdString(tools::fileKindName(status.st_mode)));
}

}  // namespace

QString MadeFolders::homeProblem(const QString& folder, const QString& home)
{
    if (home.isEmpty()) return {};
    const QString cannot = said(tools::toolText("Launcher", "cannot make the folder %1: %2"));
    const QFileInfo homeInfo(home);
    if (!homeInfo.exists() && !homeInfo.isSymLink())
        return cannot.arg(folder, said(tools::toolText("Launcher", "the home folder %1 does not exist")).arg(home));
    if (!homeInfo.isDir()) return cannot.arg(folder, whyNoFolder(home));
    return {};
}

QString MadeFolders::make(const QString& folder, const QString& home)
{
    if (QString problem = homeProblem(folder, home); !problem.isEmpty()) return problem;
    const QString cannot = said(tools::toolText("Launcher", "cannot make the folder %1: %2"));
    // The folders on the way, from the top down.
    QStringList path;
    for (QString at = QDir::cleanPath(folder); at != QLatin1String("/") && !at.isEmpty(); at = QFileInfo(at).path())
        path.prepend(at);
    for (const QString& step : path) {
        if (::mkdir(QFile::encodeName(step).constData(), 0777) == 0) {
            made_.prepend(step);
            continue;
        }
        const int error = errno;
        const QString reason = lastSystemError();
        if (error == EEXIST) {
            if (QFileInfo(step).isDir()) continue;
            return cannot.arg(folder, whyNoFolder(step));
        }
        return cannot.arg(folder, reason);
    }
    return {};
}

void MadeFolders::removeEmpty()
{
    for (const QString& folder : made_) ::rmdir(QFile::encodeName(folder).constData());
    made_.clear();
}

}  // namespace kvizor
