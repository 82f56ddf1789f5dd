// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader under failing, interrupted and short reads: whatever the file system
// does, the passes give what the bytes they got say, or a failure with its code, and
// leave no descriptor open.

#include "dictionary/dictionary_file.h"
#include "tests/dictionary/reader_passes.h"
#include "tests/dictionary/scripted_file_access.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kvizor {
namespace {

using namespace kvizor::testing;

class ReadFailsPartWay : public ::testing::TestWithParam<bool> {};

TEST_P(ReadFailsPartWay, GivesTheFailureAfterWhatWasReadWhole)
{
    const std::string content = dictionaryOverBuffers(GetParam(), 2);
    for (std::uint64_t failAfter : failurePoints(content.size())) {
        SCOPED_TRACE("EIO after " + std::to_string(failAfter) + " bytes");
        ScriptedFileAccess access(content);
        access.failReadsAfter(failAfter, EIO);
        EXPECT_EQ(readerPasses(access), referencePasses(content, failAfter));
    }
}

INSTANTIATE_TEST_SUITE_P(FileOfEntries, ReadFailsPartWay, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "invalid_number_across_a_boundary" : "valid_entries");
                         });

TEST(ReadFailsPartWay, WithAnotherErrorGivesItsNumber)
{
    const std::string content = dictionaryOverBuffers(false);
    ScriptedFileAccess access(content);
    access.failReadsAfter(bufferSize + 3, EISDIR);
    Passes passes = readerPasses(access);
    EXPECT_EQ(passes.countFailure, EISDIR);
    EXPECT_EQ(passes, referencePasses(content, bufferSize + 3, EISDIR));
}

// A number run of the longest length, ending where the first read ends: the read
// that fails after it belongs to its entry, whose first failure is its number's when
// the run is no number.
TEST(ReadFailsPartWay, AfterTheLongestRunAtTheBufferEnd)
{
    constexpr std::size_t longestRun = 32;
    for (const std::string& run : {std::string(longestRun, 'q'), std::string(longestRun - 1, '0') + "7"}) {
        SCOPED_TRACE(run);
        std::string content = "1 cat ma\xe8ka\n";
        content += std::string(bufferSize - content.size() - run.size(), '\n') + run + " a b\n2 c d\n";
        ScriptedFileAccess access(content);
        access.failReadsAfter(bufferSize, EIO);
        EXPECT_EQ(readerPasses(access), referencePasses(content, bufferSize));
    }
}

struct ReadPattern {
    const char* name;
    std::vector<std::size_t> chunkSizes;
    unsigned interruptEvery;
};

void PrintTo(const ReadPattern& pattern, std::ostream* out) { *out << pattern.name; }

class ShortAndInterruptedReads : public ::testing::TestWithParam<ReadPattern> {};

TEST_P(ShortAndInterruptedReads, ReadAsWholeReadsDo)
{
    const std::string content = dictionaryOverBuffers(false);
    ScriptedFileAccess access(content);
    access.setChunkSizes(GetParam().chunkSizes);
    access.interruptEvery(GetParam().interruptEvery);
    EXPECT_EQ(readerPasses(access), referencePasses(content));
}

// With EINTR before every second read, every refill of the buffer is interrupted once.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ShortAndInterruptedReads,
    ::testing::Values(ReadPattern{"eintr_at_every_refill", {}, 2},
                      ReadPattern{"one_byte_short_of_a_buffer", {bufferSize - 1}, 0},
                      ReadPattern{"one_byte_then_the_rest", {1, bufferSize}, 2},
                      ReadPattern{"odd_sizes", {7, 4093, 1, 65537, 25}, 3},
                      ReadPattern{"sizes_that_cut_lines", {24, 25, 26, 63, 64, 65}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct CloseFailure {
    const char* name;
    int error;
    int expectedFailure;  // 0: the pass succeeds
};

void PrintTo(const CloseFailure& c, std::ostream* out) { *out << c.name; }

class FailingClose : public ::testing::TestWithParam<CloseFailure> {};

TEST_P(FailingClose, GivesItsCodeAndReleasesTheFile)
{
    ScriptedFileAccess access("1 cat ma\xe8ka\n");
    access.failCloseWith(GetParam().error);
    Passes passes = readerPasses(access);
    EXPECT_EQ(passes.countFailure, GetParam().expectedFailure);
    EXPECT_EQ(passes.entryCount, 1);
    for (const Lookup& lookup : passes.lookups) EXPECT_EQ(lookup.failure, GetParam().expectedFailure);
    EXPECT_EQ(passes.lookups[0].questionWord, "cat");
}

// A close interrupted by a signal has closed the file all the same (Linux frees the
// descriptor first): no failure.
INSTANTIATE_TEST_SUITE_P(Errors, FailingClose,
                         ::testing::Values(CloseFailure{"eio", EIO, 5}, CloseFailure{"enospc", ENOSPC, ENOSPC},
                                           CloseFailure{"eintr", EINTR, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace kvizor
