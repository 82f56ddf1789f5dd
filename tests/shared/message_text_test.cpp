// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the tools' messages quote a word and name a file for the shell.
#include "tools/shared/message_text.h"

#include <gtest/gtest.h>

namespace kvizor::check {
namespace {

TEST(QuotedWord, ShowsCodePage1250AsUtf8AndEscapesWhatCannotBeSeen)
{
    EXPECT_EQ(quotedWord("ma\xe8ka \x9a\x9d\x9e\xbe"), "\"mačka šťžľ\"");
    EXPECT_EQ(quotedWord("a\tb\x01" "c"), "\"a\\tb\\x01c\"");
    EXPECT_EQ(quotedWord("say \"hi\" \\ now"), "\"say \\\"hi\\\" \\\\ now\"");
    // 0x81 is one of the five bytes that code page 1250 leaves unassigned.
    EXPECT_EQ(quotedWord("\x81\x7f"), "\"\\x81\\x7F\"");
    EXPECT_EQ(quotedWord(""), "\"\"");
}

// A word a line holds in UTF-8 stands as it is, with the same escapes for what a
// terminal would not show: controls, DEL and the C1 controls (U+0080 to U+009F).
TEST(QuotedWord, ShowsUtf8AsItIsAndEscapesWhatCannotBeSeen)
{
    EXPECT_EQ(quotedWord("ma\xc4\x8dka"), "\"mačka\"");
    EXPECT_EQ(quotedWord("\xc4\x8d\t\x7f\"\\"), "\"č\\t\\x7F\\\"\\\\\"");
    EXPECT_EQ(quotedWord("\xc4\x8d\xc2\x85\xc2\xa0"), "\"č\\xC2\\x85\xc2\xa0\"");
}

TEST(ShellWord, QuotesOnlyWhatTheShellWouldSplitOrExpand)
{
    EXPECT_EQ(shellWord("slovnik.txt"), "slovnik.txt");
    EXPECT_EQ(shellWord("/usr/share/kvizor/slovnik.txt"), "/usr/share/kvizor/slovnik.txt");
    EXPECT_EQ(shellWord("my words.txt"), "'my words.txt'");
    EXPECT_EQ(shellWord("it's.txt"), "'it'\\''s.txt'");
    EXPECT_EQ(shellWord("$HOME"), "'$HOME'");
    EXPECT_EQ(shellWord("-n.txt"), "./-n.txt");
}

}  // namespace
}  // namespace kvizor::check
