// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The import reads a dictionary of the program's own format entry for entry as the
// program's reader does: the same entries, at the same places, split the same way,
// and none after the Ctrl-Z where the program stops. The lists here are ASCII with LF
// line ends, where a column in characters is a column in bytes.

#include "dictionary/entry_syntax.h"
#include "tools/word_import/own_format_reader.h"
#include "tools/shared/entry_reading.h"
#include "tools/shared/memory_file_access.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace kvizor::testing {

namespace {

struct ReadEntry {
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::string first;
    std::string second;
    bool split = false;

    bool operator==(const ReadEntry&) const = default;
};

void PrintTo(const ReadEntry& e, std::ostream* out)
{
    *out << e.line << ":" << e.column << " [" << e.first << "]" << (e.split ? " [" + e.second + "]" : "");
}

std::vector<ReadEntry> readByTheProgram(const std::string& bytes)
{
    std::vector<ReadEntry> entries;
    tools::MemoryFileAccess memory(bytes);
    const auto failure = check::readEntries("slovnik.txt", memory, [&](const Entry& entry) {
        const SplitText split = splitEntryText(entry.lineText);
        entries.push_back(ReadEntry{entry.line, entry.column, std::string(split.firstPart),
                                    std::string(split.secondPart), split.hasSplit()});
    });
    EXPECT_FALSE(failure);
    return entries;
}

class Collected final : public import::PairSink {
public:
    bool pair(const import::RawPair& pair) override
    {
        entries.push_back(ReadEntry{pair.place.line, pair.place.column, std::string(pair.english.raw),
                                    pair.hasSecondField ? std::string(pair.slovak.raw) : std::string(),
                                    pair.hasSecondField});
        return true;
    }
    void finding(const check::Diagnostic&) override {}
    std::vector<ReadEntry> entries;
};

std::vector<ReadEntry> readByTheImport(const std::string& bytes)
{
    Collected sink;
    import::ReadOutcome outcome;
    import::readOwnFormat(bytes, sink, outcome);
    return sink.entries;
}

struct AgreementCase {
    const char* name;
    std::string bytes;
    std::size_t entries;  // how many the program reads
};

void PrintTo(const AgreementCase& c, std::ostream* out) { *out << c.name; }

class OwnFormatAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(OwnFormatAgreement, ReadsTheEntriesTheProgramReads)
{
    const AgreementCase& c = GetParam();
    const std::vector<ReadEntry> program = readByTheProgram(c.bytes);
    ASSERT_EQ(program.size(), c.entries);
    EXPECT_EQ(readByTheImport(c.bytes), program);
}

// Where a Ctrl-Z ends the file, and where it is a byte like any other.
INSTANTIATE_TEST_SUITE_P(
    CtrlZ, OwnFormatAgreement,
    ::testing::Values(AgreementCase{"AsTheFirstByte", "\x1A" "1 cat macka\n2 dog pes\n", 0},
                      AgreementCase{"DirectlyAfterALineEnd", "1 cat macka\n\x1A" "2 dog pes\n", 1},
                      AgreementCase{"AfterACarriageReturnAndLineFeed", "1 cat macka\r\n\x1A" "2 dog pes\r\n", 1},
                      AgreementCase{"AmongBlanksBeforeANumber", "1 cat macka\n  \t\x1A" "2 dog pes\n", 1},
                      AgreementCase{"OnABlankLine", "1 cat macka\n\n \n\x1A\n2 dog pes\n", 1},
                      AgreementCase{"InsideAnEntryText", "1 cat ma\x1A" "cka\n2 dog pes\n", 2},
                      AgreementCase{"EndingANumberRun", "1 cat macka\n2\x1A" "dog pes\n3 ice led\n", 3},
                      AgreementCase{"AfterTheBlankThatEndsANumber", "1 \x1A" "cat macka\n2 dog pes\n", 2},
                      AgreementCase{"AtTheEndOfTheLastEntry", "1 cat macka\n2 dog pes\x1A", 2},
                      AgreementCase{"AfterTheLastLineEnd", "1 cat macka\n2 dog pes\n\x1A", 2},
                      AgreementCase{"TheFirstInATextTheSecondEnds", "1 cat ma\x1A" "cka\n\x1A" "2 dog pes\n\x1A", 1},
                      AgreementCase{"NoneAtAll", "1 cat macka\n\n  2 dog pes\n3 tree\n", 3}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::testing
