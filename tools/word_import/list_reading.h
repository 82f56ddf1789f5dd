// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One list read by the reader of its format: twice, a first look at its pairs deciding
// which column is Slovak before the reading that writes them, and what the note says
// of how it was read.

#include "tools/word_import/column_order.h"
#include "tools/word_import/decoded_text.h"
#include "tools/word_import/input_format.h"
#include "tools/word_import/pair_list_reader.h"
#include "tools/word_import/read_outcome.h"

#include <string>
#include <string_view>

namespace kvizor::import {

// A list to read: its format, its text, and for pairs the separators it uses, found
// once for the two readings (a line of millions of fields takes its time).
struct List {
    InputFormat format;
    std::string_view text;
    ListLayout layout;
};

// Runs the reader of the list's format; throws ImportError.
void readList(const List& list, PairSink& sink, ReadOutcome& outcome);

// Whether the list's pairs come Slovak side first, and what the note says of it. The
// file's header or locales decide, then the command line, then the Slovak letters.
bool slovakFirst(const List& list, ColumnOrder order, std::string& note);

// "UTF-8, pairs split by \";\"", and what the reading chose.
std::string describeList(InputFormat format, const DecodedText& decoded, const ReadOutcome& outcome);

}  // namespace kvizor::import
