// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own dictionary format, "N english slovak" a line, read to be written
// again numbered 1 to N in the order of its lines: the repair of gaps, repeats and
// disorder. The text after the number splits as the program splits it.

#include "tools/word_import/field_text.h"
#include "tools/word_import/read_outcome.h"

#include <string_view>

namespace kvizor::import {

// Whether every line of `text` (up to a few hundred) that is not empty begins with an
// entry number and a blank, and no line holds a tab.
bool looksLikeOwnFormat(std::string_view text);

// Hands every entry to `sink` as a pair. It stops where the program's reader stops,
// at the Ctrl-Z that ends the file (tools/shared/end_mark.h).
void readOwnFormat(std::string_view text, PairSink& sink, ReadOutcome& outcome);

}  // namespace kvizor::import
