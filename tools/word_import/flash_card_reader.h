// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain-text note exports of flash-card programs: header lines such as
// "#separator:tab" and "#html:true" above the notes, one note a line, its fields
// split by the separator the header names.

#include "tools/word_import/field_text.h"
#include "tools/word_import/read_outcome.h"

#include <string_view>

namespace kvizor::import {

// Whether `text` begins with such a header line.
bool looksLikeFlashCards(std::string_view text);

// Hands every note to `sink` as a pair: its first two fields, leaving out the
// columns that the header gives to the deck, the note type, the tags or the id.
// With "#html:true" tags are dropped and entities read.
void readFlashCards(std::string_view text, PairSink& sink, ReadOutcome& outcome);

}  // namespace kvizor::import
