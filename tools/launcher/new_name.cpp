// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/new_name.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvizor {

NewName giveNewName(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return NewName::given;
    if (errno == EEXIST || errno == ENOTEMPTY)
        return NewName::takenAlready;
    if (errno != EINVAL && errno != ENOSYS)
        return NewName::failed;

    if (!QFileInfo(from).isDir()) {
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return NewName::given;
        }
        return errno == EEXIST ? NewName::takenAlready : NewName::failed;
    }
    const QFileInfo existing(to);
    if (existing.exists() || existing.isSymLink())
        return NewName::takenAlready;
    return ::rename(source.constData(), target.constData()) == 0 ? NewName::given : NewName::failed;
}

bool giveCreationMode(const QString& path)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t full = QFileInfo(path).isDir() ? 0777 : 0666;
    return ::chmod(QFile::encodeName(path).constData(), full & ~mask) == 0;
}

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace kvizor
