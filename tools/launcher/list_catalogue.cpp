// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_catalogue.h"

#include "dictionary/dictionary_file.h"
#include "tools/launcher/opened_lists.h"
#include "tools/worksheet/worksheet_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kvizor {

namespace {

const QString dictionaryName = QString::fromLatin1(dictionaryFileName);

bool sameBytes(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    return first.readAll() == second.readAll();
}

ListEntry entryFor(const QString& folder, ListKind kind, const OpenedLists& opened)
{
    ListEntry entry;
    entry.folder = folder;
    entry.kind = kind;
    const QString dictionary = QDir(folder).filePath(dictionaryName);
    // Pairs as a worksheet has them: each entry the quiz can ask.
    entry.pairs = qsizetype(worksheet::countWorksheetPairs(QFile::encodeName(dictionary).toStdString()));
    entry.lastOpened = opened.lastOpened(folder);
    entry.changed = QFileInfo(dictionary).lastModified();
    return entry;
}

// Practised last first; then those never practised, the newest first; then by name.
bool comesFirst(const ListEntry& a, const ListEntry& b)
{
    if (a.lastOpened.has_value() != b.lastOpened.has_value()) return a.lastOpened.has_value();
    if (a.lastOpened && *a.lastOpened != *b.lastOpened) return *a.lastOpened > *b.lastOpened;
    if (a.changed != b.changed) return a.changed > b.changed;
    return QString::localeAwareCompare(a.name, b.name) < 0;
}

}  // namespace

QString originalListOf(const QString& folder)
{
    QFile mark(QDir(folder).filePath(QStringLiteral(".kvizor-list")));
    if (!mark.open(QIODevice::ReadOnly)) return {};
    // The path is the mark's first line.
    QByteArray line = mark.readLine(4096);
    if (!line.endsWith('\n')) return {};
    line.chop(1);
    return line.startsWith('/') ? QFile::decodeName(line) : QString();
}

std::vector<ListEntry> catalogueLists(const QString& userFolder, const QString& sample)
{
    const OpenedLists opened;
    std::vector<ListEntry> lists;
    const QDir user(userFolder);
    if (QFileInfo(user.filePath(dictionaryName)).isFile()) {
        ListEntry own = entryFor(userFolder, ListKind::userFolder, opened);
        own.isSample = sameBytes(user.filePath(dictionaryName), sample);
        own.name = own.isSample ? QCoreApplication::translate("Chooser", "Sample words")
                                : QCoreApplication::translate("Chooser", "My words (the Kvizor folder's list)");
        own.original = user.filePath(dictionaryName);
        lists.push_back(own);
    }
    for (const QFileInfo& folder : user.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!QFileInfo(QDir(folder.filePath()).filePath(dictionaryName)).isFile()) continue;
        ListEntry entry = entryFor(folder.filePath(), ListKind::listFolder, opened);
        entry.name = folder.fileName();
        entry.original = originalListOf(folder.filePath());
        lists.push_back(entry);
    }
    std::sort(lists.begin(), lists.end(), comesFirst);
    return lists;
}

}  // namespace kvizor
