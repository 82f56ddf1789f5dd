// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What can go wrong with the text of one entry. The quiz splits the text at its last
// blank from position 2 on (position 1 is the byte after the number): the part before
// is one side of the question, the part after is the other, and a typed answer must
// match its side byte for byte.

#include "tools/shared/diagnostic.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kvizor::check {

// Where the text of an entry stands in the file: its line and the column of its first
// byte (the byte that ended the number).
struct TextPlace {
    std::uint64_t line = 0;
    std::uint64_t column = 0;
};

// Appends a warning for each way in which the entry's text quizzes wrongly: no words,
// no blank to split at, an empty part, a part that begins or ends with a blank, a
// control character that cannot be typed.
void checkEntryText(std::string_view lineText, TextPlace place, std::vector<Diagnostic>& out);

}  // namespace kvizor::check
