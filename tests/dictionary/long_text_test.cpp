// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text of megabytes runs past many buffers: the reader holds the first few, then
// writes the text into its parts as it reads, into memory reserved for the rest of
// the file when the file's size is known. Wherever the text's last blank and carriage
// returns fall, and whatever follows it, both passes give what the reference reader
// gives, whether the size is known, right or wrong, and a failing read part way loses
// nothing.

#include "tests/dictionary/reader_passes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kvizor {
namespace {

using testing::Passes;
using testing::ScriptedFileAccess;

struct LongText {
    const char* name;
    std::string content;
};

void PrintTo(const LongText& text, std::ostream* out) { *out << text.name; }

// `bytes` of words ("ice " again and again), every `crEvery`-th word ended by a bare
// carriage return instead (0: none).
std::string words(std::size_t bytes, std::size_t crEvery)
{
    std::string text;
    for (std::size_t word = 1; text.size() < bytes; ++word) text += (crEvery && word % crEvery == 0) ? "ice\r" : "ice ";
    return text;
}

class LongTexts : public ::testing::TestWithParam<LongText> {};

// The sizes an access may report for a file of `bytes`: none, the size, or a wrong one
// (the file changed since).
std::vector<std::optional<std::uint64_t>> reportedSizes(std::uint64_t bytes)
{
    return {std::nullopt, bytes, 0, bytes / 2, bytes * 3};
}

TEST_P(LongTexts, GiveWhatTheReferenceReaderGives)
{
    const std::string& content = GetParam().content;
    for (const std::optional<std::uint64_t> size : reportedSizes(content.size())) {
        SCOPED_TRACE("size reported: " + (size ? std::to_string(*size) : "none"));
        ScriptedFileAccess access(content);
        access.reportSize(size);
        EXPECT_EQ(testing::readerPasses(access), testing::referencePasses(content));
    }
}

TEST_P(LongTexts, AFailingReadLosesNothing)
{
    const std::string& content = GetParam().content;
    for (std::uint64_t failAfter : {std::uint64_t{2} << 20, content.size() - 10}) {
        for (const std::optional<std::uint64_t> size : {std::optional<std::uint64_t>(), std::optional(content.size())}) {
            SCOPED_TRACE("failing after " + std::to_string(failAfter) + ", size " + (size ? "reported" : "unknown"));
            ScriptedFileAccess access(content);
            access.reportSize(size);
            access.failReadsAfter(failAfter, EIO);
            EXPECT_EQ(testing::readerPasses(access), testing::referencePasses(content, failAfter));
        }
    }
}

constexpr std::size_t megabytes = std::size_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(
    Entries, LongTexts,
    ::testing::Values(LongText{"words_then_entries", "1 " + words(3 * megabytes, 0) + "word\r\n2 cat ma\xe8ka\n"},
                      LongText{"bare_carriage_returns", "1 " + words(3 * megabytes, 7) + "word\r\n2 a b\n"},
                      LongText{"no_blank", "1 x" + std::string(3 * megabytes, 'y') + "\n2 a b\n"},
                      LongText{"last_blank_early", "2 a b\n1  " + std::string(3 * megabytes, 'z') + "\n"},
                      LongText{"no_line_end", "1 " + words(3 * megabytes, 3)},
                      LongText{"carriage_returns_before_the_words", "1\r\r\r" + words(3 * megabytes, 5) + "dom\n"},
                      LongText{"one_number_twice", "1 " + words(2 * megabytes, 0) + "pes\r\n1 " +
                                                       words(3 * megabytes, 9) + "dom\r\n2 a b\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
