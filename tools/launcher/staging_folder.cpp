// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/staging_folder.h"

#include "dictionary/dictionary_file.h"
#include "tools/launcher/new_name.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace kvizor {

namespace {

// Removes every file in `folder` (an import writes files only, no folders).
void emptyFolder(const QByteArray& folder)
{
    DIR* listing = ::opendir(folder.constData());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..") continue;
        ::unlink((folder + '/' + name).constData());
    }
    ::closedir(listing);
}

}  // namespace

StagingFolder::StagingFolder(const QString& parent) : parent_(parent) { make(); }

void StagingFolder::make()
{
    QByteArray name = QFile::encodeName(parent_) + "/.kvizor-import-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        problem_ = QCoreApplication::translate("Launcher", "cannot make a folder in %1: %2").arg(parent_, lastSystemError());
        return;
    }
    path_ = QFile::decodeName(name);
}

void StagingFolder::renew()
{
    discard();
    make();
}

StagingFolder::~StagingFolder() { discard(); }

QString StagingFolder::dictionary() const { return path_ + QLatin1Char('/') + QString::fromLatin1(dictionaryFileName); }

void StagingFolder::discard()
{
    if (path_.isEmpty()) return;
    const QByteArray folder = QFile::encodeName(path_);
    for (;;) {
        emptyFolder(folder);
        if (::rmdir(folder.constData()) == 0 || (errno != ENOTEMPTY && errno != EEXIST)) break;
    }
    path_.clear();
}

}  // namespace kvizor
