// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/user_folder/user_folder.h"

#include "tools/shared/regular_file.h"
#include "tools/user_folder/user_dirs.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <unistd.h>

namespace kvizor {

namespace {

// An environment variable that names a folder: set and absolute, or nothing (a
// relative XDG_CONFIG_HOME is to be passed over, the base-directory rules say).
QString absoluteFolderVariable(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return value.startsWith(QLatin1Char('/')) ? QDir::cleanPath(value) : QString();
}

// xdg-user-dirs writes a few hundred bytes; a file far larger than any it writes is
// none of its, and is not read.
constexpr qsizetype userDirsLargest = 64 * 1024;

// The contents of user-dirs.dirs, when it is a regular file of a sensible size: a
// FIFO there would block every start (and kvizor-import --help), a link to a device
// would be read without end.
std::optional<QByteArray> userDirsContents(const QString& path)
{
    const tools::RegularFile file(QFile::encodeName(path).toStdString());
    if (!file || file.status().st_size > userDirsLargest) return std::nullopt;
    QByteArray contents(userDirsLargest + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < contents.size()) {
        const ssize_t got = ::read(file.fd(), contents.data() + size, std::size_t(contents.size() - size));
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        size += got;
    }
    if (size > userDirsLargest) return std::nullopt;  // it grew while it was read
    contents.truncate(size);
    return contents;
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
    if (const auto contents = userDirsContents(config + QStringLiteral("/user-dirs.dirs"))) {
        if (const auto named = documentsFolderFromUserDirs(*contents, home))
            documents = QDir::cleanPath(*named);
    }
    return documents + QStringLiteral("/Kvizor");
}

}  // namespace kvizor
