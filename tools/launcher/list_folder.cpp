// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_folder.h"

#include "dictionary/dictionary_file.h"
#include "tools/launcher/new_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kvizor {

namespace {

const QString listMarkName = QStringLiteral(".kvizor-list");
// Far more lists of one name than anybody keeps; past it the reason is shown.
constexpr int namesTried = 1000;

// What a folder's mark holds for `source`: its path and a line end.
QByteArray markFor(const QString& source)
{
    return QFile::encodeName(source) + '\n';
}

bool isFolderOf(const QString& folder, const QByteArray& mark)
{
    QFile file(folder + QLatin1Char('/') + listMarkName);
    return file.open(QIODevice::ReadOnly) && file.read(mark.size() + 1) == mark;
}

// "words" for words.csv and words, ".hidden" for .hidden.csv.
QString folderName(const QFileInfo& list)
{
    const QString base = list.completeBaseName();
    return base.isEmpty() ? list.fileName() : base;
}

}  // namespace

ListFolder folderForList(const QString& userFolder, const QString& list)
{
    const QFileInfo listInfo(list);
    const QString canonical = listInfo.canonicalFilePath();
    const QByteArray mark = markFor(canonical.isEmpty() ? listInfo.absoluteFilePath() : canonical);
    const QString name = folderName(listInfo);
    if (!QDir().mkpath(userFolder))
        return {{}, QCoreApplication::translate("Launcher", "cannot make the folder %1").arg(userFolder)};

    for (int number = 1; number <= namesTried;) {
        const QString candidate = QDir(userFolder).filePath(number == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(number));
        const QFileInfo existing(candidate);
        if (existing.exists() || existing.isSymLink()) {
            if (existing.isDir() && !existing.isSymLink() && isFolderOf(candidate, mark))
                return {candidate, {}};
            ++number;
            continue;
        }
        // The folder is made whole, mark and all, under a name of its own, and
        // named only then: another launcher never sees it without its mark.
        QTemporaryDir claim(QDir(userFolder).filePath(QStringLiteral(".kvizor-folder-XXXXXX")));
        if (!claim.isValid())
            return {{}, QCoreApplication::translate("Launcher", "cannot make a folder in %1: %2").arg(userFolder, claim.errorString())};
        QFile markFile(claim.filePath(listMarkName));
        if (!markFile.open(QIODevice::WriteOnly) || markFile.write(mark) != mark.size() || !markFile.flush())
            return {{}, QCoreApplication::translate("Launcher", "cannot write %1: %2").arg(markFile.fileName(), markFile.errorString())};
        markFile.close();
        giveCreationMode(claim.path());
        switch (giveNewName(claim.path(), candidate)) {
        case NewName::given:
            claim.setAutoRemove(false);
            return {candidate, {}};
        case NewName::takenAlready:
            continue;  // look at it again: it may be this list's, made just now
        case NewName::failed:
            return {{}, QCoreApplication::translate("Launcher", "cannot make the folder %1: %2").arg(candidate, lastSystemError())};
        }
    }
    return {{}, QCoreApplication::translate("Launcher", "%1 holds %2 folders named after %3 already").arg(userFolder).arg(namesTried).arg(name)};
}

bool listNeedsImport(const QString& list, const QString& folder)
{
    const QFileInfo dictionary(QDir(folder).filePath(QString::fromLatin1(dictionaryFileName)));
    return !dictionary.exists() || QFileInfo(list).lastModified() > dictionary.lastModified();
}

}  // namespace kvizor
