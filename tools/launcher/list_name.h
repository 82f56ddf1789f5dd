// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A word list's file name as the launcher shows it and as it names the list's folder.
// A name is bytes: one written in another encoding (a list unpacked from a Windows
// archive, "\xe8\xed.csv") is opened by those bytes, never by a decoding of them.

#include <QByteArray>
#include <QString>

namespace kvizor {

// The longest name a folder may have (NAME_MAX), less the room for " (1000)", the
// longest number a list's folder is given.
inline constexpr qsizetype longestFolderName = 255 - 7;

// The name for messages and dialogs: its UTF-8 as it is, each byte outside UTF-8 and
// each control character written as \xHH: what is shown tells the bytes apart, and a
// line end or an escape in a name never reaches a terminal or breaks a dialog's line.
QString shownName(const QByteArray& fileName);

// The name of the list's folder: the file name without its last extension ("words"
// for words.csv, ".hidden" for .hidden.csv) or the whole name where that leaves
// nothing a folder can be called ("..csv"), and "list" where the name itself is
// none ("." or "/"). A name outside UTF-8 is read in code page 1250, the
// program's own, which is what such a name mostly is; control characters become
// "_". Shortened to longestFolderName bytes, at a character's end.
QString folderNameFor(const QByteArray& fileName);

}  // namespace kvizor
