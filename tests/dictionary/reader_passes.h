// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two passes over one file, run by the reader and by the reference reader, in a
// form a test can hold side by side: the count, and the words of a few numbers.

#include "dictionary/dictionary_file.h"
#include "dictionary/file_access.h"
#include "tests/dictionary/scripted_file_access.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kvizor::testing {

constexpr std::uint64_t bufferSize = DictionaryFile::bufferSize;

struct Lookup {
    std::string questionWord;
    std::string answerWord;
    int failure = 0;
    bool operator==(const Lookup&) const = default;
};

struct Passes {
    std::int32_t entryCount = 0;
    int countFailure = 0;
    std::vector<Lookup> lookups;
    bool operator==(const Passes&) const = default;
};

void PrintTo(const Passes& passes, std::ostream* out);

// The reader's count and lookups through `access`; after each pass no descriptor
// may be open.
Passes readerPasses(FileAccess& access, const std::function<std::size_t()>& openDescriptors);
Passes readerPasses(ScriptedFileAccess& access);

// What the reference reader makes of `content`, failing with `error` after
// `failAfter` bytes.
Passes referencePasses(const std::string& content, std::uint64_t failAfter = UINT64_MAX, int error = EIO);

// Three buffers' worth of entries, or two; the entry that straddles the first
// buffer's end has an invalid number when `invalidAtBoundary`.
std::string dictionaryOverBuffers(bool invalidAtBoundary, std::uint64_t buffers = 3);

// Offsets at and around the buffer boundary and the end of the file.
std::vector<std::uint64_t> failurePoints(std::uint64_t size);

}  // namespace kvizor::testing
