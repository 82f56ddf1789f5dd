// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two reading passes over the dictionary file "slovnik.txt".
//
// The file is code page 1250 text, one entry a line: a number, then a text that is
// split at its last blank into a first part (English, may be a phrase) and a second
// part (Slovak). Each pass opens the file by name, reads it from its first byte to
// its end and keeps nothing of it afterwards; the reader knows nothing of the quiz
// and takes what it reads and writes as parameters.

#include "dictionary/dictionary_file.h"
#include "dictionary/in_out_error.h"

#include <cstdint>
#include <string>

namespace kvizor {

// Counting pass: opens the file, reads every entry, leaves the number of the last
// one in entryCount and closes the file. entryCount keeps its value when the file
// holds no entry; after a failure it holds the last number read without one.
void countEntries(DictionaryFile& file, std::int32_t& entryCount);

// Lookup pass: opens the file, reads every entry and appends the two parts of each
// entry numbered `number` to questionWord and answerWord, in file order. Leaves the
// file open for closeDictionary, except after a failure, when it has released it.
void lookupEntry(DictionaryFile& file, std::int32_t number, std::string& questionWord,
                 std::string& answerWord);

// Closes the file after a lookup pass.
void closeDictionary(DictionaryFile& file);

}  // namespace kvizor
