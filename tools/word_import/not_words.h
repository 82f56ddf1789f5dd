// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What stands beside a word in a list and is no part of it: a pronunciation between
// slashes or brackets ("/kæt/", "[rʌn]") and a part-of-speech mark ("(n.)", "(v)",
// "adj."). A note that is part of the learning ("child (pl. children)", "to learn
// (sa)") is no such mark and stays.

#include "tools/word_import/field_text.h"

#include <string>
#include <string_view>

namespace kvizor::import {

// The kinds, as bits of what markNotWords returns.
enum NotWord : unsigned { pronunciation = 1, partOfSpeech = 2 };

// Whether `raw` holds a sign that opens such a part ("/", "[", "(", "."); most words
// hold none and are passed over at once.
inline bool mayHoldNotWord(std::string_view raw)
{
    bool holds = false;
    for (const char c : raw) holds |= c == '/' || c == '[' || c == '(' || c == '.';
    return holds;
}

// The parts of `field` that are no word, into `skipped` (each with a blank beside it,
// so that no blank is left over); returns the kinds it found.
unsigned markNotWords(const FieldText& field, SkippedParts& skipped);

// "the pronunciation \"/kæt/\"", "the part-of-speech mark \"(n)\"", for the warnings.
std::string notWordName(const FieldText& field, const SkippedParts::Part& part);

}  // namespace kvizor::import
