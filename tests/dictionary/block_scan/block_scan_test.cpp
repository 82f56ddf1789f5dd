// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The passes scan whole blocks of bytes for plain entries and leave everything else to
// the entry reader. These cases put what stops a scan (or must not) at every place of
// a block, among plenty of plain entries, and hold both passes against the reference
// reader, once with each instruction set's masks that the processor has.

#include "dictionary/block_scan/instruction_sets.h"
#include "dictionary/entry_reader.h"
#include "dictionary/reading_passes.h"
#include "tests/dictionary/reference_reader.h"
#include "tests/dictionary/scripted_file_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace kvizor {
namespace {

using scan::InstructionSet;
using testing::ScriptedFileAccess;

struct Placed {
    const char* name;
    std::string bytes;  // placed after a padding that moves it across a block
};

void PrintTo(const Placed& placed, std::ostream* out) { *out << placed.name; }

// Plain entries numbered from `first`, about `bytes` long.
std::string plainEntries(int first, std::size_t bytes)
{
    std::string text;
    for (int number = first; text.size() < bytes; ++number) text += std::to_string(number) + " ice cream zmrzlina\r\n";
    return text;
}

std::string repeated(const std::string& bytes, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += bytes;
    return text;
}

// Runs each case with the masks of one instruction set, whatever the processor would
// choose, and puts the choice back afterwards.
template <class Param>
class OnInstructionSet : public ::testing::TestWithParam<Param> {
protected:
    virtual InstructionSet set() const = 0;
    void SetUp() override
    {
        if (!scan::isAvailable(set())) GTEST_SKIP() << "the processor lacks this instruction set";
        scan::useInstructionSet(set());
    }
    void TearDown() override { scan::useInstructionSet(setBefore_); }

private:
    InstructionSet setBefore_ = scan::instructionSetInUse();
};

class ScanMeetsAnywhere : public OnInstructionSet<std::tuple<Placed, InstructionSet>> {
protected:
    InstructionSet set() const override { return std::get<1>(GetParam()); }
};

// Plain entries, then the case after a line whose length moves it across a block.
std::string placedAfter(std::size_t padding, const Placed& placed)
{
    return plainEntries(1, 300) + "5 " + std::string(padding, 'p') + " pad\n" + placed.bytes;
}

// Every entry as the reader reads it for a check, with its place, against the
// reference reader's.
void expectTheEntriesOfTheReferenceReader(DictionaryFile& file, const reference::Reading& reading)
{
    std::vector<reference::Entry> entries;
    try {
        file.open();
        EntryReader reader(file);
        Entry entry;
        while (reader.next(entry, TextSelection::all()))
            entries.push_back({entry.number, std::string(entry.numberRunText()), entry.lineText, entry.line, entry.column});
    } catch (const InOutError&) {
    }
    file.release();
    ASSERT_EQ(entries.size(), reading.entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const reference::Entry& got = entries[i];
        const reference::Entry& expected = reading.entries[i];
        ASSERT_EQ(got.run, expected.run) << "entry " << i;
        ASSERT_EQ(got.number, expected.number) << "entry " << i;
        ASSERT_EQ(got.text, expected.text) << "entry " << i;
        ASSERT_EQ(got.line, expected.line) << "entry " << i;
        ASSERT_EQ(got.column, expected.column) << "entry " << i;
    }
}

// Both passes on `content`, and its entries, against the reference reader.
void expectWhatTheReferenceReaderGives(const std::string& content)
{
    ScriptedFileAccess referenceAccess(content);
    const reference::Reading reading = reference::readDictionary(referenceAccess, "slovnik.txt");

    ScriptedFileAccess access(content);
    DictionaryFile file("slovnik.txt", access);
    std::int32_t entryCount = -5;
    int failure = 0;
    try {
        countEntries(file, entryCount);
    } catch (const InOutError& error) {
        failure = error.code();
    }
    const reference::CountOutcome count = reference::countEntries(reading, -5);
    ASSERT_EQ(entryCount, count.entryCount);
    ASSERT_EQ(failure, count.failure);

    for (std::int32_t number : {0, 1, 5, 7, 12, 31, 40, 41, 1234567890, -1}) {
        std::string questionWord, answerWord;
        failure = 0;
        try {
            lookupEntry(file, number, questionWord, answerWord);
            closeDictionary(file);
        } catch (const InOutError& error) {
            failure = error.code();
        }
        const reference::LookupOutcome lookup = reference::lookupEntry(reading, number);
        ASSERT_EQ(questionWord, lookup.questionWord) << "number " << number;
        ASSERT_EQ(answerWord, lookup.answerWord) << "number " << number;
        ASSERT_EQ(failure, lookup.failure) << "number " << number;
    }
    ASSERT_EQ(access.openDescriptors(), 0u);
    expectTheEntriesOfTheReferenceReader(file, reading);
    ASSERT_EQ(access.openDescriptors(), 0u);
}

TEST_P(ScanMeetsAnywhere, GivesWhatTheReferenceReaderGives)
{
    ASSERT_EQ(scan::instructionSetInUse(), std::get<1>(GetParam()));
    const Placed& placed = std::get<0>(GetParam());
    // Across a block, and across the largest group of blocks the scan passes at once.
    const std::size_t paddings = std::max<std::size_t>(130, (scan::countGroupBlocks + 2) * scan::blockSize);
    for (std::size_t padding = 0; padding < paddings; ++padding) {
        SCOPED_TRACE("padding " + std::to_string(padding));
        expectWhatTheReferenceReaderGives(placedAfter(padding, placed) + plainEntries(40, 300));
    }
}

// The count's last entry is the one the scan passed last, wherever its number stands
// on its line, when only blank bytes follow it.
TEST_P(ScanMeetsAnywhere, EndingTheFileGivesTheCountOfTheReferenceReader)
{
    const Placed& placed = std::get<0>(GetParam());
    for (std::size_t padding = 0; padding < 130; ++padding) {
        SCOPED_TRACE("padding " + std::to_string(padding));
        expectWhatTheReferenceReaderGives(placedAfter(padding, placed) + std::string(200, '\n'));
        expectWhatTheReferenceReaderGives(placedAfter(padding, placed) + "  \t41 a b\r\n" + std::string(200, ' '));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ScanMeetsAnywhere,
    ::testing::Combine(::testing::Values(Placed{"plain_match", "7 cat ma\xe8ka\r\n"},
                      Placed{"match_with_long_text", "7 " + std::string(150, 'a') + " b\r\n"},
                      Placed{"match_without_line_end_text", "7\n"},
                      Placed{"two_matches_in_a_row", "7 a b\n7 c d\n"},
                      Placed{"leading_zeros", "007 cat ma\xe8ka\n0 zero nula\n00 zero nula\n"},
                      Placed{"hexadecimal", "$7 cat ma\xe8ka\n0x1F a b\nx28 c d\n"},
                      Placed{"signs", "+7 cat ma\xe8ka\n-1 a b\n"},
                      Placed{"ten_digits", "1234567890 a b\n0000000007 c d\n"},
                      Placed{"run_longer_than_32", std::string(31, '0') + "7abc def ghi\n"},
                      Placed{"zero_padded_to_32_bytes", std::string(31, '0') + "7 cat ma\xe8ka\n" + std::string(30, '0') + "12 a b\n"},
                      Placed{"digits_past_32_bytes", std::string(32, '0') + "7 cat ma\xe8ka\n" + std::string(33, '1') + " a b\n"},
                      Placed{"number_is_the_first_32_bytes", std::string(31, '0') + "75 cat ma\xe8ka\n" + std::string(30, '0') + "123 a b\n"},
                      Placed{"nine_significant_digits_after_zeros", "000999999999 a b\n0000000000000 zero nula\n"},
                      Placed{"ten_significant_digits_after_zeros", "0002147483647 a b\n0002147483648 c d\n"},
                      Placed{"zeros_then_letters", "000x7 a b\n00 0 c d\n"},
                      Placed{"out_of_range", "2147483648 a b\n"},
                      Placed{"letter_after_digits", "7a cat ma\xe8ka\n"},
                      // The bytes next to the digits, on either side of them.
                      Placed{"slash_after_digits", "7/ cat ma\xe8ka\n"},
                      Placed{"colon_after_digits", "7: cat ma\xe8ka\n"},
                      Placed{"slash_and_colon_before_digits", "/7 a b\n:12 c d\n"},
                      Placed{"nine_digits", "000000007 a b\n123456789 c d\n"},
                      Placed{"indented_and_empty_lines", "\n\n   \t7 cat ma\xe8ka\r\n\r\n  12 a b\n"},
                      Placed{"ctrl_z_in_text", "7 a\x1a b\n12 c\x1a\n"},
                      Placed{"ctrl_z_ends_a_number", "7\x1a" "a b\n"},
                      Placed{"ctrl_z_after_a_line_end", "7 a b\n\x1a" "12 c d\n"},
                      Placed{"ctrl_z_among_blanks", "7 a b\n  \x1a  12 c d\n"},
                      Placed{"bare_carriage_returns", "7 c\rat ma\r\xe8ka\r\n"},
                      Placed{"control_bytes_as_blanks", std::string("\x01\x02 7\x1f" "cat ma\xe8ka\n", 14)},
                      Placed{"short_lines", "7\n1\n5\n7 a b\n"},
                      Placed{"long_run_of_nuls", std::string(700, '\0') + "7 cat ma\xe8ka\n"},
                      Placed{"nul_runs_between_line_feeds", repeated(std::string(70, '\0') + "\n", 6) + "7 a b\n"},
                      Placed{"many_empty_lines", std::string(300, '\n') + "7 a b\r\n" + repeated("\r\n", 150)},
                      Placed{"indented_blank_lines", repeated("  \t \x01\r\n", 60) + "7 a b\n"},
                      Placed{"blank_run_then_hexadecimal", std::string(300, '\0') + "$7 a b\n"},
                      Placed{"blank_run_then_ctrl_z", "\n" + std::string(300, ' ') + "\x1a" "7 a b\n"},
                      Placed{"blank_run_then_invalid", std::string(200, '\t') + "7x a b\n"},
                      Placed{"carriage_return_only_lines", repeated("7 a b\r12 c d\r", 20) + "\n"},
                      Placed{"long_texts", "7 " + repeated("ice ", 150) + "b\n12 " + std::string(500, 'x') + " y\n"}),
                       ::testing::ValuesIn(scan::everyInstructionSet)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + scan::nameOf(std::get<1>(info.param)); });

// Plain entries are the fast way's whole job: the scan itself passes them, block after
// block, and leaves the entry reader no more than the last block and its line. A mask
// that went missing would still give the right words (the entry reader reads what the
// scan hands back) but a byte at a time, so these cases look at where the scan stops.
class PlainEntriesGoAtBlockSpeed : public OnInstructionSet<InstructionSet> {
protected:
    InstructionSet set() const override { return GetParam(); }
};

const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::uint64_t lineFeedsBefore(const std::string& text, std::size_t end)
{
    return static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

TEST_P(PlainEntriesGoAtBlockSpeed, TheCountPassesThemAll)
{
    const std::string entries = plainEntries(1, 64 * 40);
    const scan::ScanOutcome outcome = scan::scanForCount(bytesOf(entries), 0, entries.size());
    EXPECT_GT(outcome.resumeAt + 2 * scan::blockSize, entries.size());
    EXPECT_EQ(outcome.lineFeeds, lineFeedsBefore(entries, outcome.resumeAt));
    ASSERT_NE(outcome.lastEntry, scan::none);
    EXPECT_EQ(entries.compare(outcome.lastEntry, 1, "1"), 0);  // "1xx ice cream zmrzlina"
}

// Numbers zero-padded to 30 digits are plain entries too.
std::string zeroPaddedEntries(int first, std::size_t bytes)
{
    std::string text;
    for (int number = first; text.size() < bytes; ++number) {
        const std::string digits = std::to_string(number);
        text += std::string(30 - digits.size(), '0') + digits + " ice cream zmrzlina\n";
    }
    return text;
}

TEST_P(PlainEntriesGoAtBlockSpeed, TheCountPassesZeroPaddedNumbers)
{
    // Numbers that are all zeros have no significant digit, wherever the next run ends.
    for (const std::string& entries : {zeroPaddedEntries(1, 64 * 40), repeated("00\n123456789 a b\n", 200)}) {
        const scan::ScanOutcome outcome = scan::scanForCount(bytesOf(entries), 0, entries.size());
        EXPECT_GT(outcome.resumeAt + 2 * scan::blockSize, entries.size());
        EXPECT_EQ(outcome.lineFeeds, lineFeedsBefore(entries, outcome.resumeAt));
    }
}

TEST_P(PlainEntriesGoAtBlockSpeed, TheLookupPassesZeroPaddedNumbersAndFindsItsEntry)
{
    const std::string entries = zeroPaddedEntries(1, 64 * 40);
    std::string first = "-", second = "-";
    scan::LookupTarget target(12, first, second);
    const scan::ScanOutcome outcome = scan::scanForLookup(bytesOf(entries), 0, entries.size(), target);
    EXPECT_GT(outcome.resumeAt + 3 * scan::blockSize, entries.size());
    EXPECT_EQ(first, "-ice cream");
    EXPECT_EQ(second, "-zmrzlina");
}

// Around the entry sought, numbers that begin with its digits (11, 120 to 129).
TEST_P(PlainEntriesGoAtBlockSpeed, TheLookupPassesThemAllAndFindsItsEntry)
{
    const std::string entries =
        "11 one jeden\n" + plainEntries(100, 64 * 40) + "12 cat ma\xe8ka\n" + plainEntries(300, 64 * 4);
    std::string first = "-", second = "-";
    scan::LookupTarget target(12, first, second);
    const scan::ScanOutcome outcome = scan::scanForLookup(bytesOf(entries), 0, entries.size(), target);
    EXPECT_GT(outcome.resumeAt + 3 * scan::blockSize, entries.size());
    EXPECT_EQ(first, "-cat");
    EXPECT_EQ(second, "-ma\xe8ka");
}

TEST_P(PlainEntriesGoAtBlockSpeed, ABlankRunIsPassedToItsEnd)
{
    const std::string bytes = std::string(1000, '\0') + "\n\r\n \t" + std::string(500, ' ') + "7 a b\n" + std::string(200, 'x');
    const scan::BlankRun run = scan::passBlankBlocks(bytesOf(bytes), 0, bytes.size());
    EXPECT_EQ(run.stop, bytes.find('7'));
    EXPECT_EQ(run.lineFeeds, 2u);
    EXPECT_EQ(run.lastLineFeed, bytes.find("\n \t"));
}

INSTANTIATE_TEST_SUITE_P(Sets, PlainEntriesGoAtBlockSpeed,
                         ::testing::ValuesIn(scan::everyInstructionSet),
                         [](const auto& info) { return std::string(scan::nameOf(info.param)); });

}  // namespace
}  // namespace kvizor
