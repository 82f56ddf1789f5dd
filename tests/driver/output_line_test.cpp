// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/output_line.h"

#include "tools/driver/quoted_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace kvizor {
namespace {

// What print() writes, read back from a temporary file put in place of standard
// output for the while.
std::string printed(OutputLine& line)
{
    std::FILE* file = std::tmpfile();
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(::fileno(file), STDOUT_FILENO);
    std::string failure;
    try {
        line.print();
    } catch (const WriteError& error) {
        failure = "write error " + std::to_string(error.error);
    }
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    std::string bytes;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(file);
    return failure.empty() ? bytes : failure;
}

std::string many(std::size_t count, const std::string& piece)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

struct QuotedCase {
    const char* name;
    std::string leading;
    std::string text;
};

void PrintTo(const QuotedCase& row, std::ostream* out) { *out << row.name; }

class QuotedInALine : public ::testing::TestWithParam<QuotedCase> {};

// However its runs are written, from where they lie or copied, the line is the quoted
// text of the parts joined, between what comes before and after it.
TEST_P(QuotedInALine, IsTheQuotedTextOfThePartsJoined)
{
    const QuotedCase& row = GetParam();
    OutputLine line;
    line.add("caption Label7 ").addQuoted({row.leading, row.text}).add(" end");
    EXPECT_EQ(printed(line), "caption Label7 " + quotedText(row.leading + row.text) + " end\n");
}

const std::string longRun(OutputLine::longRun, 'a');

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedInALine,
    ::testing::Values(
        QuotedCase{"empty", "", ""}, QuotedCase{"short_with_escapes", " ", "ma\xe8ka \"x\" \\"},
        QuotedCase{"one_long_run", " ", longRun}, QuotedCase{"a_run_one_short", " ", longRun.substr(1)},
        QuotedCase{"long_runs_between_escapes", "\x01", many(5, "\xe8" + longRun + "\"") + "b"},
        QuotedCase{"long_run_in_the_leading_part", longRun + "\\", "x"},
        // More long runs than one write takes pieces: the rest is copied.
        QuotedCase{"more_long_runs_than_pieces", " ", many(1200, longRun + "\r")},
        QuotedCase{"escapes_only", "", many(3000, "\x9a\x0d")}),
    [](const ::testing::TestParamInfo<QuotedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor
