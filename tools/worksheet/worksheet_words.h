// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pairs of a dictionary that a worksheet shows: each entry the program's own
// reader reads, split as the quiz splits it, in the order of the file, its two
// parts as UTF-8. An entry the quiz cannot ask as a pair (an invalid number, or no
// second part) is passed over and counted. Only reads the file.

#include <cstdint>
#include <string>
#include <vector>

namespace kvizor::worksheet {

struct WordPair {
    std::string english;  // UTF-8
    std::string slovak;
    std::uint64_t line = 0;
};

struct WorksheetWords {
    std::vector<WordPair> pairs;
    std::uint64_t passedOver = 0;
    std::string failure;  // why the file could not be read; empty when it was
};

WorksheetWords readWorksheetWords(const std::string& dictionary);

// How many pairs readWorksheetWords gives, counted without keeping them (a chooser
// counts every list it shows); 0 when the file cannot be read.
std::uint64_t countWorksheetPairs(const std::string& dictionary);

// The name a person knows the list by: the folder's for a slovnik.txt (the Kvizor
// folder keeps each list in a folder of its name), the file's without its
// extension otherwise. UTF-8, as the file system's names are here.
std::string listName(const std::string& dictionary);

}  // namespace kvizor::worksheet
