// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folder of its own that a word list opened from the desktop is quizzed in,
// inside the user's Kvizor folder: named after the list's file name ("words" for
// words.csv), "words (2)", "words (3)", ... for lists of the same name from other
// folders. Each such folder remembers the list it was made for in a hidden file,
// .kvizor-list: the list's path on its first line, so the same list opened again
// finds its folder and a folder the user made by that name is never taken, and on
// the next the identity of the version its dictionary was imported from.
//
// A folder is only ever made whole, with its dictionary: a list that cannot be read,
// has nothing to ask or is cancelled leaves none.

#include "tools/launcher/list_identity.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kvizor {

// The path a list is known by in its folder's mark: the file it names, links
// followed. Bytes, as the file system names it.
QByteArray listKey(const QByteArray& list);

// The list's folder in `userFolder`, when it has one; nothing is made.
QString existingFolderFor(const QString& userFolder, const QByteArray& key, const QString& folderName);

// The identity of the version of the list that the folder's dictionary came from;
// nothing when the folder does not say (made before identities were kept).
std::optional<ListIdentity> importedVersion(const QString& folder, const QByteArray& key);

// Writes the folder's mark, the list's key and `identity`, in one step (a new file
// renamed over the old one). The reason when it cannot.
QString recordImportedVersion(const QString& folder, const QByteArray& key, const ListIdentity& identity);

struct ClaimedFolder {
    QString path;         // the list's folder; empty with a problem
    bool named = false;   // `staged` itself became it; otherwise the list had one already
    QString problem;
};

// Gives `staged`, a folder holding the list's dictionary and its mark, the first
// free name for the list's folder in `userFolder`, in one step that never replaces
// anything. When a folder of this list appears first (another launcher opening it at
// the same moment), that one is returned and `staged` is left as it was.
ClaimedFolder claimListFolder(const QString& userFolder, const QByteArray& key, const QString& folderName,
                              const QString& staged);

}  // namespace kvizor
