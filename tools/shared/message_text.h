// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dictionary bytes and file names as they appear inside the checker's messages.

#include <string>
#include <string_view>

namespace kvizor::check {

// A word of the dictionary in double quotes, as UTF-8 for the terminal: code page
// 1250 bytes converted, and a word that was saved as UTF-8 (isUtf8Text) as it was
// written, so that it reads as the user wrote it. Control bytes, quotes, backslashes
// and the few bytes that code page 1250 leaves unassigned are written as C escapes,
// so every byte of the word can be seen.
std::string quotedWord(std::string_view bytes);

// The file name as one shell word, in single quotes when it needs them, for the
// commands that a message suggests.
std::string shellWord(std::string_view fileName);

// The command that makes a dictionary of the file: kvizor-import writing slovnik.txt
// beside it, or slovnik.new.txt when the file is slovnik.txt itself. kvizor-import
// never replaces a file that exists, so the user's list is never overwritten.
std::string importCommand(std::string_view fileName);

}  // namespace kvizor::check
