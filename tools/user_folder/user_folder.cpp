// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/user_folder/user_folder.h"

#include "tools/user_folder/user_dirs.h"

#include <QDir>
#include <QFile>

namespace kvizor {

namespace {

// An environment variable that names a folder: set and absolute, or nothing (a
// relative XDG_CONFIG_HOME is to be passed over, the base-directory rules say).
QString absoluteFolderVariable(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return value.startsWith(QLatin1Char('/')) ? QDir::cleanPath(value) : QString();
}

}  // namespace

QString homeFolder()
{
    return absoluteFolderVariable("HOME");
}

QString userFolder()
{
    const QString home = homeFolder();
    if (home.isEmpty())
        return {};
    QString config = absoluteFolderVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = home + QStringLiteral("/.config");

    QString documents = home + QStringLiteral("/Documents");
    QFile userDirs(config + QStringLiteral("/user-dirs.dirs"));
    if (userDirs.open(QIODevice::ReadOnly)) {
        if (const auto named = documentsFolderFromUserDirs(userDirs.readAll(), home))
            documents = QDir::cleanPath(*named);
    }
    return documents + QStringLiteral("/Kvizor");
}

}  // namespace kvizor
