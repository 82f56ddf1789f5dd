// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What stands beside a word in a list and is no part of it: a pronunciation between
// slashes or brackets ("/kæt/", "[rʌn]") and a part-of-speech mark ("(n.)", "(v)",
// "adj."). A note that is part of the learning ("child (pl. children)", "to learn
// (sa)") is no such mark and stays.

#include "tools/word_import/field_text.h"

#include <string>

namespace kvizor::import {

// The kinds, as bits of what markNotWords returns.
enum NotWord : unsigned { pronunciation = 1, partOfSpeech = 2 };

// Marks the parts of `field` that are no word as skipped (with a blank beside each,
// so that no blank is left over); returns the kinds it found.
unsigned markNotWords(FieldText& field);

// "pronunciation", "part-of-speech mark", for the warnings.
std::string notWordName(const FieldText& field, std::size_t skipped);

}  // namespace kvizor::import
