// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Word lists made at random from a seeded generator, for the properties that hold
// for every list: what the import writes always checks clean, and an export reads
// back as the same entries.

#include <random>
#include <string>

namespace kvizor::testing {

// A dictionary that checks clean: entries numbered 1 to `entries` in order, code page
// 1250 words of printable characters (commas, quotes, semicolons and diacritics
// among them), English phrases with single blanks.
std::string randomCleanDictionary(std::mt19937& random, std::size_t entries);

// A dictionary with everything the check and the export find: numbers in order, in
// reverse, at random, repeated, missing, invalid, past the count or below 1; texts
// with no blank, empty parts, blanks at their ends, tabs and control characters;
// blank lines, CR LF and lone CR line ends, a Ctrl-Z at the end and text after it.
std::string randomDictionary(std::mt19937& random, std::size_t entries);

// A list of any kind the import reads, in any of its encodings, with words that need
// every kind of change and pairs that must be left out: blanks and tabs anywhere,
// non-breaking spaces, control characters and Ctrl-Z, letters code page 1250 lacks,
// emoji, empty and missing fields, quotes and separators inside words.
std::string randomList(std::mt19937& random, std::size_t pairs);

}  // namespace kvizor::testing
