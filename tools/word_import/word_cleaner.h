// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One side of a pair made into a word the quiz can ask and a user can type: in code
// page 1250, without blanks at its ends, with one blank between its words, without
// control or invisible characters, and with the plain form of each character the code
// page lacks. Each change is a warning at the place of the change.

#include "tools/shared/diagnostic.h"
#include "tools/word_import/field_text.h"

#include <string>
#include <vector>

namespace kvizor::import {

struct CleanWord {
    std::string bytes;  // code page 1250
    // The first character with no form in the code page, when there is one: then the
    // pair cannot be written.
    bool hasNoForm = false;
    Place noFormPlace;
    std::string noFormCharacter;  // UTF-8, with its code point, for the message
    std::string noFormSymbol;     // the same alone, UTF-8, for a person's report
};

// What a list's words carry that is no part of them (a pronunciation, a part-of-speech
// mark): left out, with a warning at each unless the list carries them throughout.
struct NotWordsRule {
    bool warnEach = true;
    unsigned seen = 0;  // NotWord bits of what was left out
};

// Cleans `field`; warnings about its changes go to `changes`. With `notWords`, what is
// no part of the word is left out as it says.
CleanWord cleanWord(const FieldText& field, std::vector<check::Diagnostic>& changes,
                    NotWordsRule* notWords = nullptr);

// "U+00F1", for messages.
std::string codePointName(char32_t character);

}  // namespace kvizor::import
