// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folder of its own that a word list opened from the desktop is quizzed in,
// inside the user's Kvizor folder: named after the list's file name ("words" for
// words.csv), "words (2)", "words (3)", ... for lists of the same name from other
// folders. Each such folder remembers the list it was made for in a hidden file,
// .kvizor-list, which holds the list's path, so the same list opened again finds
// its folder, and a folder the user made by that name is never taken.

#include <QString>

namespace kvizor {

struct ListFolder {
    QString path;     // empty when no folder could be had
    QString problem;  // why, then
};

// The folder for `list` in `userFolder`, made (with `userFolder`) when the list
// has none yet. Two launchers making one at the same moment agree on it.
ListFolder folderForList(const QString& userFolder, const QString& list);

// True when the folder's dictionary is missing or older than the list, so the
// list is to be imported (again).
bool listNeedsImport(const QString& list, const QString& folder);

}  // namespace kvizor
