// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/user_dictionary.h"

#include "dictionary/dictionary_file.h"
#include "tools/user_folder/made_folders.h"
#include "tools/launcher/new_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kvizor {

namespace {

// Puts a whole copy of the sample at `target` unless something is there already.
// The copy is written to a temporary file of its own in the same folder and then
// given the name in one step that never replaces, so a start at the same moment
// either finds a whole list or gives it one itself: it never meets half a file,
// and neither start fails because the other was first. A symbolic link named
// slovnik.txt, even a broken one, is never written through.
QString copySample(const QString& sampleDictionary, const QString& target)
{
    QFile sample(sampleDictionary);
    if (!sample.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Launcher", "cannot read the sample %1: %2").arg(sampleDictionary, sample.errorString());
    const QByteArray words = sample.readAll();
    if (sample.error() != QFileDevice::NoError)
        return QCoreApplication::translate("Launcher", "cannot read the sample %1: %2").arg(sampleDictionary, sample.errorString());

    QTemporaryFile copy(QFileInfo(target).path() + QStringLiteral("/.slovnik.txt.XXXXXX"));
    if (!copy.open())
        return QCoreApplication::translate("Launcher", "cannot create %1: %2").arg(copy.fileTemplate(), copy.errorString());
    if (copy.write(words) != words.size() || !copy.flush() || !giveCreationMode(copy.fileName()))
        return QCoreApplication::translate("Launcher", "cannot write %1: %2").arg(copy.fileName(), copy.errorString());
    const NewName named = giveNewName(copy.fileName(), target);
    if (named == NewName::failed)
        return QCoreApplication::translate("Launcher", "cannot create %1: %2").arg(target, lastSystemError());
    // Given the name, or another start gave the folder its list first: either way
    // the temporary file goes (QTemporaryFile removes it, or finds it gone).
    return {};
}

}  // namespace

QString prepareUserFolder(const QString& folder, const QString& home, const QString& sampleDictionary)
{
    if (const QString problem = MadeFolders().make(folder, home); !problem.isEmpty())
        return problem;

    const QString target = QDir(folder).filePath(QString::fromLatin1(dictionaryFileName));
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink())
        return {};
    return copySample(sampleDictionary, target);
}

}  // namespace kvizor
