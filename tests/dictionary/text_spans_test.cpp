// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text that runs past a read buffer lies in several spans and is copied out once.
// Cut anywhere into three spans, it gives what the whole text gives without its
// carriage returns: the same text, and the same two parts as splitEntryText; with
// each instruction set's copy.

#include "dictionary/block_scan/instruction_sets.h"
#include "dictionary/entry_syntax.h"
#include "dictionary/text_spans.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kvizor {
namespace {

struct SpansCase {
    const char* name;
    std::string text;  // from the byte that ended the number
};

void PrintTo(const SpansCase& c, std::ostream* out) { *out << c.name; }

std::string withoutCarriageReturns(const std::string& text)
{
    std::string kept;
    for (char c : text) {
        if (c != '\r') kept += c;
    }
    return kept;
}

class TextInSpans : public ::testing::TestWithParam<SpansCase> {
protected:
    void TearDown() override { scan::useInstructionSet(setBefore_); }

private:
    scan::InstructionSet setBefore_ = scan::instructionSetInUse();
};

TEST_P(TextInSpans, GivesWhatTheWholeTextGives)
{
    const std::string& text = GetParam().text;
    const std::string plain = withoutCarriageReturns(text);
    const SplitText expected = splitEntryText(plain);
    const std::string expectedFirst = std::string("<").append(expected.firstPart);
    const std::string expectedSecond = std::string(">").append(expected.secondPart);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (scan::InstructionSet set : scan::everyInstructionSet) {
        if (!scan::isAvailable(set)) continue;
        scan::useInstructionSet(set);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            for (std::size_t secondCut = cut; secondCut <= text.size(); ++secondCut) {
                SCOPED_TRACE(std::string(scan::nameOf(set)) + " cut at " + std::to_string(cut) + " and " +
                             std::to_string(secondCut));
                const ByteSpan spans[] = {{bytes, bytes + cut},
                                          {bytes + cut, bytes + secondCut},
                                          {bytes + secondCut, bytes + text.size()}};
                std::string whole = "<";
                appendSpansWithoutCarriageReturns(whole, spans);
                ASSERT_EQ(whole, "<" + plain);
                std::string first = "<", second = ">";
                appendSplitSpans(spans, first, second);
                ASSERT_EQ(first, expectedFirst);
                ASSERT_EQ(second, expectedSecond);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextInSpans,
    ::testing::Values(SpansCase{"two_words", " cat ma\xe8ka"}, SpansCase{"phrase", " ice cream zmrzlina"},
                      SpansCase{"carriage_return_ended_the_number", "\rcat ma\xe8ka"},
                      SpansCase{"carriage_returns_first", "\r\r\r cat dog\r"},
                      SpansCase{"only_carriage_returns", "\r\r\r"}, SpansCase{"one_byte", " "},
                      SpansCase{"empty", ""}, SpansCase{"no_blank", " cat\tma\xe8ka"},
                      SpansCase{"trailing_blank", " cat ma\xe8ka "},
                      SpansCase{"blank_beside_carriage_returns", " a\r \rb\r\n"},
                      SpansCase{"bare_carriage_return_lines", " a b\r2 c d\r3 e f\r" + std::string(70, 'x') + "\r"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
