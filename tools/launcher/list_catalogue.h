// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The person's lists, as the chooser shows them: the Kvizor folder's own
// slovnik.txt (at first a copy of the sample) and each folder in it that holds a
// slovnik.txt (one of a list opened from the desktop, or one the person made), with
// its number of pairs, when its quiz last started, and the person's own file it was
// taken in from, where it has one. The one practised last comes first. Only reads.

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace kvizor {

enum class ListKind {
    userFolder,  // the Kvizor folder's own slovnik.txt
    listFolder,  // a folder inside it
};

struct ListEntry {
    QString folder;    // where its quiz starts
    QString name;      // as the chooser shows it
    ListKind kind = ListKind::listFolder;
    bool isSample = false;  // the Kvizor folder's slovnik.txt is the installed sample, as first copied
    QString original;  // the person's file the dictionary was taken in from; empty when none is known
    qsizetype pairs = 0;
    std::optional<QDateTime> lastOpened;
    QDateTime changed;  // the dictionary's time, for lists never quizzed yet
};

// The lists in `userFolder`; `sample` is the installed sample dictionary.
std::vector<ListEntry> catalogueLists(const QString& userFolder, const QString& sample);

// The person's file a list folder was made for, from its mark; empty when it names
// none.
QString originalListOf(const QString& folder);

}  // namespace kvizor
