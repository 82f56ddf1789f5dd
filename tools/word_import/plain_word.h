// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quick way for the words that need no change, which most words are: visible
// characters that code page 1250 has, single blanks between them, no markup.

#include "tools/word_import/field_text.h"

#include <string>

namespace kvizor::import {

// Appends the code page 1250 bytes of `field` to `out` and returns true when the word
// needs no change at all; returns false, with `out` as it was, otherwise (the cleaner
// then takes it character by character).
bool appendUnchangedWord(const FieldText& field, std::string& out);

}  // namespace kvizor::import
