// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's title, the caption of the window's message boxes, is formed from
// the name the program was started by: its file name without the folder, up to the
// first period; the first character stays as it is and every one after it is put in
// lower case. This is where the parts are cut, for both windows; each puts the rest in
// lower case by its platform's own rules of case.

#include <string_view>

namespace kvizor {

struct ApplicationTitleParts {
    std::u16string_view first;  // one character: one unit, or a pair of surrogates
    std::u16string_view rest;   // to be put in lower case
};

// `folderSeparators` are the characters that end a folder's name in a path ("/" on
// POSIX; "\\", "/" and the drive's ":" on Windows).
ApplicationTitleParts applicationTitleParts(std::u16string_view programPath, std::u16string_view folderSeparators);

}  // namespace kvizor
