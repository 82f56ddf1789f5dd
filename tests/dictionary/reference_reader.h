// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second dictionary reader, for tests only: one byte at a time, one rule per line,
// with nothing done for speed, so that the real reader can be held against it.

#include "dictionary/file_access.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvizor::reference {

struct Entry {
    std::optional<std::int32_t> number;  // none when the run is no valid number
    std::string run;
    std::string text;  // without the line end and without carriage returns
    std::uint64_t line = 0;
    std::uint64_t column = 0;
};

// Every entry of the file in order, up to its end or to the first failure.
struct Reading {
    std::vector<Entry> entries;
    int openErrno = 0;  // the open failed: no entries
    int readErrno = 0;  // a read failed after the entries listed
    // The read failed inside the last entry listed, whose number was invalid: that
    // entry's failure is its number's.
    bool failedInsideInvalidEntry = false;
};

Reading readDictionary(FileAccess& access, const char* path);

std::optional<std::int32_t> parseNumber(const std::string& run);

// The failure code of a failed open, read or close.
int failureCode(int error);
inline constexpr int invalidNumberCode = 106;

struct CountOutcome {
    std::int32_t entryCount = 0;
    int failure = 0;  // 0 when the pass succeeded
};
CountOutcome countEntries(const Reading& reading, std::int32_t entryCountBefore);

struct LookupOutcome {
    std::string questionWord;
    std::string answerWord;
    int failure = 0;
};
LookupOutcome lookupEntry(const Reading& reading, std::int32_t number);

}  // namespace kvizor::reference
