// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_folder.h"

#include "tools/launcher/new_name.h"
#include "tools/shared/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace kvizor {

namespace {

const QString listMarkName = QStringLiteral(".kvizor-list");
// Far more lists of one name than anybody keeps; past it the reason is shown.
constexpr int namesTried = 1000;
// A path and an identity line take a few kilobytes at most.
constexpr qsizetype longestMark = PATH_MAX + 1024;

// The folder's mark when it is a regular file of a mark's size (a FIFO there must
// not stop the launcher), or nothing.
std::optional<QByteArray> markOf(const QString& folder)
{
    const tools::RegularFile file(QFile::encodeName(folder + QLatin1Char('/') + listMarkName).toStdString());
    if (!file || file.status().st_size > longestMark) return std::nullopt;
    QByteArray mark(longestMark + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < mark.size()) {
        const ssize_t got = ::read(file.fd(), mark.data() + size, std::size_t(mark.size() - size));
        if (got <= 0) break;
        size += got;
    }
    mark.truncate(size);
    return mark;
}

// The mark's lines after the list's key, when the mark is this list's.
std::optional<QByteArray> markedFor(const QString& folder, const QByteArray& key)
{
    const auto mark = markOf(folder);
    const QByteArray keyLine = key + '\n';
    if (!mark || !mark->startsWith(keyLine)) return std::nullopt;
    return mark->mid(keyLine.size());
}

bool isFolderOf(const QString& candidate, const QByteArray& key)
{
    const QFileInfo existing(candidate);
    return existing.isDir() && !existing.isSymLink() && markedFor(candidate, key).has_value();
}

QString candidateName(const QString& userFolder, const QString& folderName, int number)
{
    return QDir(userFolder).filePath(number == 1 ? folderName : QStringLiteral("%1 (%2)").arg(folderName).arg(number));
}

bool isTaken(const QString& path)
{
    const QFileInfo existing(path);
    return existing.exists() || existing.isSymLink();
}

}  // namespace

QByteArray listKey(const QByteArray& list)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(list.constData(), nullptr), &std::free);
    if (resolved) return QByteArray(resolved.get());
    if (list.startsWith('/')) return list;
    return QFile::encodeName(QDir::currentPath()) + '/' + list;
}

QString existingFolderFor(const QString& userFolder, const QByteArray& key, const QString& folderName)
{
    for (int number = 1; number <= namesTried; ++number) {
        const QString candidate = candidateName(userFolder, folderName, number);
        if (!isTaken(candidate)) return {};
        if (isFolderOf(candidate, key)) return candidate;
    }
    return {};
}

std::optional<ListIdentity> importedVersion(const QString& folder, const QByteArray& key)
{
    const auto rest = markedFor(folder, key);
    if (!rest) return std::nullopt;
    return identityFromLine(rest->left(rest->indexOf('\n')));
}

QString recordImportedVersion(const QString& folder, const QByteArray& key, const ListIdentity& identity)
{
    QSaveFile mark(folder + QLatin1Char('/') + listMarkName);
    // The mark is replaced by a rename: it is this launcher's own file, never a link to follow.
    mark.setDirectWriteFallback(false);
    const QByteArray contents = key + '\n' + identityLine(identity) + '\n';
    if (!mark.open(QIODevice::WriteOnly) || mark.write(contents) != contents.size() || !mark.commit())
        return QCoreApplication::translate("Launcher", "cannot write %1: %2").arg(mark.fileName(), mark.errorString());
    return {};
}

ClaimedFolder claimListFolder(const QString& userFolder, const QByteArray& key, const QString& folderName,
                              const QString& staged)
{
    for (int number = 1; number <= namesTried;) {
        const QString candidate = candidateName(userFolder, folderName, number);
        if (isTaken(candidate)) {
            if (isFolderOf(candidate, key)) return {candidate, false, {}};
            ++number;
            continue;
        }
        switch (giveNewName(staged, candidate)) {
        case NewName::given:
            return {candidate, true, {}};
        case NewName::takenAlready:
            continue;  // look at it again: it may be this list's, made just now
        case NewName::failed:
            return {{}, false,
                    QCoreApplication::translate("Launcher", "cannot make the folder %1: %2").arg(candidate, lastSystemError())};
        }
    }
    return {{}, false,
            QCoreApplication::translate("Launcher", "%1 holds %2 folders named after %3 already")
                .arg(userFolder)
                .arg(namesTried)
                .arg(folderName)};
}

}  // namespace kvizor
