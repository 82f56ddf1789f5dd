// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kvizor {

// The user's own Kvizor folder: "Kvizor" in the user's documents folder, which
// follows xdg-user-dirs (XDG_DOCUMENTS_DIR in user-dirs.dirs, read by its own
// rules; ~/Documents without it or when it is empty). A visible folder next to the user's other documents is one a person finds
// in a file manager, opens the word list from in an editor and backs up; the XDG
// data home is hidden, and a list kept there is easily forgotten.
//
// The menu entry's launcher starts the program there and kvizor-import can write
// its list there. This only names the folder; it neither makes nor reads it.
// Empty when the documents folder cannot be named: HOME unset, empty or relative.
// No folder is guessed then (the root folder's "/Documents", as a home of "/"
// would give, is nobody's).
QString userFolder();

// $HOME when it names a folder (absolute), otherwise empty.
QString homeFolder();

}  // namespace kvizor
