// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text of megabytes runs past many buffers: the reader holds them and copies the
// text out once at its end. Wherever the text's last blank and carriage returns
// fall, and whatever follows it, both passes give what the reference reader gives,
// and a failing read part way loses nothing.

#include "tests/reader/reader_passes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

TEST_P(LongTexts, GiveWhatTheReferenceReaderGives)
{
    const std::string& content = GetParam().content;
    ScriptedFileAccess access(content);
    EXPECT_EQ(testing::readerPasses(access), testing::referencePasses(content));
}

TEST_P(LongTexts, AFailingReadLosesNothing)
{
    const std::string& content = GetParam().content;
    for (std::uint64_t failAfter : {std::uint64_t{2} << 20, content.size() - 10}) {
        SCOPED_TRACE("failing after " + std::to_string(failAfter));
        ScriptedFileAccess access(content);
        access.failReadsAfter(failAfter, EIO);
        EXPECT_EQ(testing::readerPasses(access), testing::referencePasses(content, failAfter));
    }
}

constexpr std::size_t megabytes = std::size_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(
    Entries, LongTexts,
    ::testing::Values(LongText{"words_then_entries", "1 " + words(3 * megabytes, 0) + "word\r\n2 cat ma\xe8ka\n"},
                      LongText{"bare_carriage_returns", "1 " + words(3 * megabytes, 7) + "word\r\n2 a b\n"},
                      LongText{"no_blank", "1 x" + std::string(3 * megabytes, 'y') + "\n2 a b\n"},
                      LongText{"last_blank_early", "2 a b\n1  " + std::string(3 * megabytes, 'z') + "\n"},
                      LongText{"no_line_end", "1 " + words(3 * megabytes, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
