// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each change to a word, and each pair left out, reported at its place.

#include "tests/import/import_fixture.h"

#include <gtest/gtest.h>

namespace kvizor::testing {
namespace {

// The second line of "cat;mačka\n" + line, as the import writes it and reports it.
struct ChangeCase {
    const char* name;
    // UTF-8 text of the line without its end; the test adds the line feed.
    std::string line;
    std::string expectedEntry;  // UTF-8; empty when the pair is left out
    // Whole messages in the order they must come. The column counts characters from 1, not bytes:
    // in "smørrebrød" the second ø is reported at 9, although the first one takes two bytes.
    std::vector<std::string> expectedFindings;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class WordChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(WordChanges, AreReportedAtTheirPlace)
{
    const ChangeCase& c = GetParam();
    TempFolder folder;
    folder.write("w.csv", "cat;mačka\n" + c.line + "\n");
    ToolRun run = runImportIn(folder, {"w.csv"});

    const bool leftOut = c.expectedEntry.empty();
    EXPECT_EQ(run.out, cp1250("1 cat mačka\n" + (leftOut ? "" : "2 " + c.expectedEntry + "\n")));
    std::vector<std::string> expectedErr = c.expectedFindings;
    expectedErr.push_back("w.csv: note: read as UTF-8, pairs split by \";\"");
    if (leftOut) {
        ASSERT_FALSE(run.err.empty());
        EXPECT_TRUE(run.err.back().starts_with("standard output: 1 entry written; 1 pair left out (")) << run.err.back();
        run.err.pop_back();
    } else {
        const std::size_t changes = c.expectedFindings.size();
        expectedErr.push_back("standard output: 2 entries written" +
                              (changes == 0 ? std::string()
                                            : "; " + std::to_string(changes) +
                                                  (changes == 1 ? " change to a word" : " changes to words")));
    }
    EXPECT_EQ(run.err, expectedErr);
    EXPECT_EQ(run.status, c.expectedFindings.empty() ? 0 : 1);
}

// GoogleTest accepts only ASCII letters, digits and underscores in these names, and each must be
// unique within its suite.
auto caseName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(
    Blanks, WordChanges,
    ::testing::Values(
        ChangeCase{"TrimmedAndJoined", "  ice  cream ;zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:1: warning: 2 blanks at the start removed", "w.csv:2:6: warning: 2 blanks made one blank",
                    "w.csv:2:13: warning: a blank at the end removed"}},
        ChangeCase{"TabInsideTheEnglishSide", "ice\tcream;zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:4: warning: a tab made one blank"}},
        ChangeCase{"NonBreakingSpace", "ice\u00A0cream;zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:4: warning: a non-breaking space (U+00A0) made one blank"}},
        ChangeCase{"EmSpace", "ice\u2003cream;zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:4: warning: white space \"\u2003\" (U+2003) made one blank"}},
        ChangeCase{"BlankAndNonBreakingSpace", "ice \u00A0cream;zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:4: warning: 2 blanks and other white space made one blank"}},
        ChangeCase{"VerticalTab", "ice\x0B" "cream;zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:4: warning: white space (U+000B) made one blank"}},
        ChangeCase{"NextLine", "ice\u0085cream;zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:4: warning: white space (U+0085) made one blank"}},
        ChangeCase{"LineBreakInAQuotedField", "\"ice\rcream\";zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:5: warning: a line break made one blank"}},
        ChangeCase{"SingleBlanksStay", "ice cream;zmrzlina", "ice cream zmrzlina", {}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Characters, WordChanges,
    ::testing::Values(
        ChangeCase{"LetterWithoutItsDiacritic", "mañana;zajtra", "manana zajtra",
                   {"w.csv:2:3: warning: \"ñ\" (U+00F1) is not in code page 1250: written as \"n\""}},
        ChangeCase{"TypographicHyphen", "dining\u2010room;jedáleň", "dining-room jedáleň",
                   {"w.csv:2:7: warning: \"\u2010\" (U+2010) is not in code page 1250: written as \"-\""}},
        ChangeCase{"MinusSign", "minus\u2212one;mínus", "minus-one mínus",
                   {"w.csv:2:6: warning: \"\u2212\" (U+2212) is not in code page 1250: written as \"-\""}},
        ChangeCase{"Ligature", "\uFB01sh;ryba", "fish ryba",
                   {"w.csv:2:1: warning: \"\uFB01\" (U+FB01) is not in code page 1250: written as \"fi\""}},
        ChangeCase{"LetterWithoutDecomposition", "smørrebrød;chlebíček", "smorrebrod chlebíček",
                   {"w.csv:2:3: warning: \"ø\" (U+00F8) is not in code page 1250: written as \"o\"",
                    "w.csv:2:9: warning: \"ø\" (U+00F8) is not in code page 1250: written as \"o\""}},
        ChangeCase{"DecomposedLetterIsComposed", "cat;mac\u030Cička", "cat mačička", {}},
        ChangeCase{"CombiningMarkAfterABlank", "ice \u0301cream;zmrzlina", "ice cream zmrzlina",
                   {"w.csv:2:5: warning: combining mark \"\u0301\" (U+0301) with no letter before it removed"}},
        ChangeCase{"EnDashAndLowQuotesTypedPlain", "well\u2013known;\u201Eznámy\u201C", "well-known \"známy\"",
                   {"w.csv:2:5: warning: \"\u2013\" (U+2013) is a typographic mark that a keyboard does not type: "
                    "written as \"-\"",
                    "w.csv:2:12: warning: \"\u201E\" (U+201E) is a typographic mark that a keyboard does not type: "
                    "written as \"\"\"",
                    "w.csv:2:18: warning: \"\u201C\" (U+201C) is a typographic mark that a keyboard does not type: "
                    "written as \"\"\""}},
        ChangeCase{"TypographicApostrophe", "Adam\u2019s apple;ohryzok", "Adam's apple ohryzok",
                   {"w.csv:2:5: warning: \"\u2019\" (U+2019) is a typographic mark that a keyboard does not type: "
                    "written as \"'\""}},
        ChangeCase{"Ellipsis", "etc\u2026;atď\u2026", "etc... atď...",
                   {"w.csv:2:4: warning: \"\u2026\" (U+2026) is a typographic mark that a keyboard does not type: "
                    "written as \"...\"",
                    "w.csv:2:9: warning: \"\u2026\" (U+2026) is a typographic mark that a keyboard does not type: "
                    "written as \"...\""}},
        ChangeCase{"ControlCharacter", "ca\x07t;mačička", "cat mačička",
                   {"w.csv:2:3: warning: invisible character (U+0007) removed"}},
        // Columns count characters, in a quoted field too, its doubled quotes as two.
        ChangeCase{"AfterAQuotedFieldWithLetters", "\"naïve\";naív\x07ny", "naive naívny",
                   {"w.csv:2:4: warning: \"ï\" (U+00EF) is not in code page 1250: written as \"i\"",
                    "w.csv:2:13: warning: invisible character (U+0007) removed"}},
        ChangeCase{"AfterAQuotedFieldWithDoubledQuotes", "\"ďaľšie \"\"slovo\"\"\";ne\x07xt", "ďaľšie \"slovo\" next",
                   {"w.csv:2:22: warning: invisible character (U+0007) removed"}},
        ChangeCase{"InsideAQuotedFieldAfterDoubledQuotes", "\"say \"\"hi\"\"  there\";ahoj", "say \"hi\" there ahoj",
                   {"w.csv:2:12: warning: 2 blanks made one blank"}},
        // The ends of the ranges of control characters: DEL, and the last C1 control.
        ChangeCase{"Delete", "ca\x7F" "t;mačička", "cat mačička", {"w.csv:2:3: warning: invisible character (U+007F) removed"}},
        ChangeCase{"LastC1Control", "ca\u009Ft;mačička", "cat mačička",
                   {"w.csv:2:3: warning: invisible character (U+009F) removed"}},
        ChangeCase{"CtrlZ", "cat\x1A;mačička", "cat mačička", {"w.csv:2:4: warning: invisible character (U+001A) removed"}},
        ChangeCase{"ZeroWidthSpace", "cat\u200B;mačička", "cat mačička",
                   {"w.csv:2:4: warning: invisible character (U+200B) removed"}},
        ChangeCase{"SoftHyphen", "ice\u00ADcream;zmrzlina", "icecream zmrzlina",
                   {"w.csv:2:4: warning: invisible character (U+00AD) removed"}}),
    caseName);

// Every character of the folding's own table of plain forms, one by one: those that
// no normalisation gives a code page 1250 form.
ChangeCase plainForm(const char* name, const std::string& character, const std::string& codePoint,
                     const std::string& plain)
{
    return ChangeCase{name, "a" + character + "b;c", "a" + plain + "b c",
                      {"w.csv:2:2: warning: \"" + character + "\" (" + codePoint +
                       ") is not in code page 1250: written as \"" + plain + "\""}};
}

INSTANTIATE_TEST_SUITE_P(
    PlainForms, WordChanges,
    ::testing::Values(
        plainForm("NonBreakingHyphen", "\u2011", "U+2011", "-"),
        plainForm("FigureDash", "\u2012", "U+2012", "-"),
        plainForm("HorizontalBar", "\u2015", "U+2015", "-"),
        plainForm("HyphenBullet", "\u2043", "U+2043", "-"),
        plainForm("SmallEmDash", "\uFE58", "U+FE58", "-"),
        plainForm("SmallHyphenMinus", "\uFE63", "U+FE63", "-"),
        plainForm("FullwidthHyphenMinus", "\uFF0D", "U+FF0D", "-"),
        plainForm("ReversedSingleQuote", "\u201B", "U+201B", "'"),
        plainForm("Prime", "\u2032", "U+2032", "'"),
        plainForm("ReversedPrime", "\u2035", "U+2035", "'"),
        plainForm("ReversedDoubleQuote", "\u201F", "U+201F", "\""),
        plainForm("DoublePrime", "\u2033", "U+2033", "\""),
        plainForm("ReversedDoublePrime", "\u2036", "U+2036", "\""),
        plainForm("CapitalOWithStroke", "\u00D8", "U+00D8", "O"),
        plainForm("SmallAe", "\u00E6", "U+00E6", "ae"),
        plainForm("CapitalAe", "\u00C6", "U+00C6", "AE"),
        plainForm("SmallOe", "\u0153", "U+0153", "oe"),
        plainForm("CapitalOe", "\u0152", "U+0152", "OE"),
        plainForm("DotlessI", "\u0131", "U+0131", "i"),
        plainForm("SmallHWithStroke", "\u0127", "U+0127", "h"),
        plainForm("CapitalHWithStroke", "\u0126", "U+0126", "H")),
    caseName);

// The typographic marks the code page has, that the rows above do not meet: each is
// written as the keyboard types it.
ChangeCase typedForm(const char* name, const std::string& character, const std::string& codePoint,
                     const std::string& typed)
{
    return ChangeCase{name, "a" + character + "b;c", "a" + typed + "b c",
                      {"w.csv:2:2: warning: \"" + character + "\" (" + codePoint +
                       ") is a typographic mark that a keyboard does not type: written as \"" + typed + "\""}};
}

INSTANTIATE_TEST_SUITE_P(
    TypedForms, WordChanges,
    ::testing::Values(typedForm("LeftSingleQuote", "\u2018", "U+2018", "'"),
                      typedForm("LowSingleQuote", "\u201A", "U+201A", "'"),
                      typedForm("RightDoubleQuote", "\u201D", "U+201D", "\""),
                      typedForm("EmDash", "\u2014", "U+2014", "-")),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    LeftOut, WordChanges,
    ::testing::Values(
        ChangeCase{"Emoji", "smile;\U0001F600", "",
                   {"w.csv:2:7: warning: pair left out: \"\U0001F600\" (U+1F600) has no form in code page 1250, plain or "
                    "not"}},
        // Its compatibility form is a blank and a combining mark: a blank is no plain
        // form of a letter.
        ChangeCase{"SmallTilde", "a\u02DCb;c", "",
                   {"w.csv:2:2: warning: pair left out: \"\u02DC\" (U+02DC) has no form in code page 1250, plain or not"}},
        ChangeCase{"ChineseCharacter", "cat  ;\u732B", "",
                   {"w.csv:2:7: warning: pair left out: \"\u732B\" (U+732B) has no form in code page 1250, plain or not"}},
        ChangeCase{"SlovakPhrase", "good day;dobrý deň", "",
                   {"w.csv:2:10: warning: pair left out: the Slovak side \"dobrý deň\" holds a blank: only the English "
                    "side can be a phrase, as the quiz splits a line at its last blank; move the note or the particle "
                    "to the English side, as in \"to learn (sa)\" and \"učiť\""}},
        ChangeCase{"EmptyEnglishSide", ";pes", "", {"w.csv:2:1: warning: pair left out: the English side is empty"}},
        ChangeCase{"SlovakSideOnlyInvisible", "dog; \u200B ", "",
                   {"w.csv:2:5: warning: pair left out: the Slovak side is empty"}},
        ChangeCase{"NoSecondField", "dog", "",
                   {"w.csv:2:1: warning: pair left out: no second field: the line holds no separator (looked for "
                    "\";\")"}}),
    caseName);

}  // namespace
}  // namespace kvizor::testing
