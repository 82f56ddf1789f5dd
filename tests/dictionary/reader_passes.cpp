// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/dictionary/reader_passes.h"

#include "dictionary/reading_passes.h"
#include "tests/dictionary/reference_reader.h"
#include "tests/dictionary/sample_dictionary.h"

#include <gtest/gtest.h>

namespace kvizor::testing {
namespace {

const std::vector<std::int32_t> numbersSought = {1, 10000, 10001, 20000, 99999};

}  // namespace

void PrintTo(const Passes& passes, std::ostream* out)
{
    *out << "count " << passes.entryCount << " failure " << passes.countFailure;
    for (const Lookup& lookup : passes.lookups)
        *out << "; \"" << lookup.questionWord << "\" \"" << lookup.answerWord << "\" failure " << lookup.failure;
}


Passes readerPasses(FileAccess& access, const std::function<std::size_t()>& openDescriptors)
{
    Passes passes;
    DictionaryFile file("slovnik.txt", access);
    try {
        countEntries(file, passes.entryCount);
    } catch (const InOutError& failure) {
        passes.countFailure = failure.code();
    }
    EXPECT_EQ(openDescriptors(), 0u) << "after the counting pass";
    for (std::int32_t number : numbersSought) {
        Lookup lookup;
        try {
            lookupEntry(file, number, lookup.questionWord, lookup.answerWord);
            closeDictionary(file);
        } catch (const InOutError& failure) {
            lookup.failure = failure.code();
        }
        EXPECT_EQ(openDescriptors(), 0u) << "after the lookup of " << number;
        passes.lookups.push_back(lookup);
    }
    return passes;
}

Passes readerPasses(ScriptedFileAccess& access)
{
    return readerPasses(access, [&] { return access.openDescriptors(); });
}

Passes referencePasses(const std::string& content, std::uint64_t failAfter, int error)
{
    ScriptedFileAccess access(content);
    access.failReadsAfter(failAfter, error);
    reference::Reading reading = reference::readDictionary(access, "slovnik.txt");
    Passes passes;
    reference::CountOutcome count = reference::countEntries(reading, 0);
    passes.entryCount = count.entryCount;
    passes.countFailure = count.failure;
    for (std::int32_t number : numbersSought) {
        reference::LookupOutcome lookup = reference::lookupEntry(reading, number);
        passes.lookups.push_back({lookup.questionWord, lookup.answerWord, lookup.failure});
    }
    return passes;
}

std::string dictionaryOverBuffers(bool invalidAtBoundary, std::uint64_t buffers)
{
    std::string content = sampleDictionary((buffers - 1) * bufferSize + 5000);
    if (invalidAtBoundary) {
        std::size_t lineStart = content.rfind('\n', bufferSize - 3) + 1;
        content.insert(lineStart, "7x ");
    }
    return content;
}

std::vector<std::uint64_t> failurePoints(std::uint64_t size)
{
    std::vector<std::uint64_t> points = {0, 1, 2, 5, 1000};
    for (std::uint64_t at = bufferSize - 10; at <= bufferSize + 10; ++at) points.push_back(at);
    for (std::uint64_t at = size - 3; at <= size + 1; ++at) points.push_back(at);
    return points;
}

}  // namespace kvizor::testing
