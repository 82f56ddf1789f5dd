// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The documents folder as xdg-user-dirs names it in user-dirs.dirs. The file is a
// piece of shell that xdg-user-dir sources, so its values are read as the shell
// reads a word: double quotes with \$, \`, \" and \\ (and \ before a line end)
// escaped inside them, single quotes taken as they are, a backslash outside quotes
// escaping any character, an unquoted blank or # ending the word, and a variable put
// in where it stands unescaped ($HOME, ${HOME}; $HOMEx is another variable). The
// last assignment wins, as in the shell.

#include <QByteArray>
#include <QString>

#include <optional>

namespace kvizor {

// XDG_DOCUMENTS_DIR from `contents`, with $HOME as `home`. Nothing when the file
// names no documents folder, names an empty one (which xdg-user-dirs writes for a
// folder the user turned off) or a relative one, which names no place.
std::optional<QString> documentsFolderFromUserDirs(const QByteArray& contents, const QString& home);

}  // namespace kvizor
