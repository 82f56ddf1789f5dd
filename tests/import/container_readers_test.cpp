// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers of containers, one level below the import: what sheets, rows and cells
// they make of office files, pages and XML exports written inline, and the damaged or
// hostile files they refuse with one error.

#include "tests/import/import_fixture.h"
#include "tests/import/zip_maker.h"
#include "tools/word_import/container_formats.h"
#include "tools/word_import/isolated_run.h"
#include "tools/word_import/read_outcome.h"
#include "tools/word_import/zip_archive.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

namespace kvizor::testing {

namespace {

using import::Container;
using import::ImportError;

// "[name]" and then "LINE:COLUMN text | LINE:COLUMN text" for each row.
std::string shown(const std::vector<import::Sheet>& sheets)
{
    std::string text;
    for (const import::Sheet& sheet : sheets) {
        text += "[" + sheet.name + "]\n";
        for (const import::TableRow& row : sheet.rows) {
            for (std::size_t i = 0; i < row.cells.size(); ++i) {
                const import::TableCell& cell = row.cells[i];
                text += (i == 0 ? "" : " | ") + std::to_string(cell.place.line) + ":" +
                        std::to_string(cell.place.column) + " " + cell.text;
            }
            text += "\n";
        }
    }
    return text;
}

std::vector<import::Sheet> readAny(const std::string& bytes)
{
    std::optional<Container> container = import::containerOfBytes(bytes);
    if (!container) container = import::containerOfText(bytes);
    if (!container) throw std::runtime_error("not a container");
    return import::readContainer(*container, bytes);
}

struct ReaderCase {
    const char* name;
    std::string bytes;
    std::string expected;  // shown(), or the start of the error
};

void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }
std::string caseName(const ::testing::TestParamInfo<ReaderCase>& info) { return info.param.name; }

class ContainerRows : public ::testing::TestWithParam<ReaderCase> {};
class ContainerRefusals : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ContainerRows, AsTheDocumentShowsThem)
{
    EXPECT_EQ(shown(readAny(GetParam().bytes)), GetParam().expected);
}

TEST_P(ContainerRefusals, WithOneError)
{
    try {
        const auto sheets = readAny(GetParam().bytes);
        ADD_FAILURE() << "read as:\n" << shown(sheets);
    } catch (const ImportError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with(GetParam().expected)) << error.what();
    }
}

const std::string odsType = "application/vnd.oasis.opendocument.spreadsheet";
const std::string odtType = "application/vnd.oasis.opendocument.text";

std::string odfContent(const std::string& body)
{
    return "<?xml version=\"1.0\"?><office:document-content "
           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\">" +
           body + "</office:document-content>";
}

std::string odsTable(const std::string& rows)
{
    return makeOdf(odsType, odfContent("<office:body><office:spreadsheet><table:table table:name=\"List\">" + rows +
                                       "</table:table></office:spreadsheet></office:body>"));
}

std::string odtBody(const std::string& styles, const std::string& body)
{
    return makeOdf(odtType, odfContent("<office:automatic-styles>" + styles +
                                       "</office:automatic-styles><office:body><office:text>" + body +
                                       "</office:text></office:body>"));
}

std::string wordParagraph(const std::string& text, int numId = 0, int level = 0)
{
    std::string list;
    if (numId > 0)
        list = "<w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(level) + "\"/><w:numId w:val=\"" +
               std::to_string(numId) + "\"/></w:numPr></w:pPr>";
    return "<w:p>" + list + "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

// An abstract list of two levels: "%1." decimal and "%1.%2)" in lower letters, and a
// bullet list in Symbol's private-use bullet followed by a blank.
const std::string wordLists =
    "<w:abstractNum w:abstractNumId=\"0\">"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl>"
    "<w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%1.%2)\"/></w:lvl>"
    "</w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/>"
    "<w:lvlText w:val=\"\xEF\x82\xB7\"/><w:suff w:val=\"space\"/></w:lvl></w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"2\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"upperRoman\"/>"
    "<w:lvlText w:val=\"%1\"/></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
    "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>"
    "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"2\"/><w:lvlOverride w:ilvl=\"0\"><w:startOverride w:val=\"9\"/>"
    "</w:lvlOverride></w:num>";

const std::string odtListStyles =
    "<text:list-style style:name=\"L1\">"
    "<text:list-level-style-number text:level=\"1\" style:num-suffix=\".\" style:num-format=\"1\"/>"
    "<text:list-level-style-number text:level=\"2\" style:num-suffix=\")\" style:num-format=\"a\"/>"
    "</text:list-style>"
    "<text:list-style style:name=\"L2\"><text:list-level-style-bullet text:level=\"1\" text:bullet-char=\"\xE2\x9C\x93\"/>"
    "</text:list-style>";

std::string odtItem(const std::string& text) { return "<text:list-item><text:p>" + text + "</text:p></text:list-item>"; }

INSTANTIATE_TEST_SUITE_P(
    Workbooks, ContainerRows,
    ::testing::Values(
        ReaderCase{"XlsxSharedInlineAndNumbers",
                   makeXlsx("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>1</v></c><c r=\"D2\" t=\"inlineStr\"><is><t>pes</t></is></c></row>"
                            "<row r=\"3\"><c r=\"A3\"><v>3</v></c><c r=\"B3\"><v>2.5</v></c><c r=\"C3\"><v>0.30000000000000004</v></c>"
                            "<c r=\"D3\" t=\"b\"><v>1</v></c><c r=\"E3\" t=\"str\"><f>A3</f><v>three</v></c></row>",
                            {"unused", "dog"}),
                   "[Words]\n2:2 dog | 2:4 pes\n3:1 3 | 3:2 2.5 | 3:3 0.3 | 3:4 TRUE | 3:5 three\n"},
        // Cells and rows without references follow the ones before them.
        ReaderCase{"XlsxWithoutReferences",
                   makeXlsx("<row><c t=\"inlineStr\"><is><t>cat</t></is></c><c t=\"inlineStr\"><is><t>mačka</t></is></c></row>"
                            "<row><c t=\"inlineStr\"><is><r><t>ice </t></r><r><t>cream</t></r></is></c></row>"),
                   "[Words]\n1:1 cat | 1:2 mačka\n2:1 ice cream\n"},
        // A Japanese reading guide is no part of the text.
        ReaderCase{"XlsxPhoneticGuideLeftOut",
                   makeXlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                            {"dog</t><rPh sb=\"0\" eb=\"1\"><t>ignored</t></rPh><t>"}),
                   "[Words]\n1:1 dog\n"},
        ReaderCase{"OdsRepeatedCellsAndRows",
                   odsTable("<table:table-row><table:table-cell table:number-columns-repeated=\"2\"><text:p>x</text:p>"
                            "</table:table-cell><table:table-cell table:number-columns-repeated=\"3\"/>"
                            "<table:table-cell><text:p>last</text:p></table:table-cell></table:table-row>"
                            "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell/><table:table-cell>"
                            "<text:p>twice</text:p></table:table-cell></table:table-row>"
                            "<table:table-row table:number-rows-repeated=\"1048572\"><table:table-cell "
                            "table:number-columns-repeated=\"1024\"/></table:table-row>"
                            "<table:table-row><table:table-cell><text:p>end</text:p></table:table-cell></table:table-row>"),
                   "[List]\n1:1 x | 1:2 x | 1:6 last\n2:2 twice\n3:2 twice\n1048576:1 end\n"},
        // A cell outside any row, as a damaged or hostile file may have it: passed over.
        ReaderCase{"OdsCellsOutsideARow",
                   odsTable("<table:table-cell><text:p>stray</text:p></table:table-cell>"
                            "<table:table-row><table:table-cell><text:p>kept</text:p></table:table-cell></table:table-row>"),
                   "[List]\n1:1 kept\n"},
        ReaderCase{"OdsSpacesTabsBreaksAndNotes",
                   odsTable("<table:table-row><table:table-cell><text:p>ice<text:s text:c=\"3\"/>cream<text:tab/>x</text:p>"
                            "<text:p>second <text:span>line</text:span></text:p></table:table-cell><table:table-cell>"
                            "<office:annotation><text:p>a comment</text:p></office:annotation><text:p>zmrzlina<text:line-break/>"
                            "vanilková</text:p></table:table-cell></table:table-row>"),
                   "[List]\n1:1 ice   cream\tx\nsecond line | 1:2 zmrzlina\nvanilková\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    TextDocuments, ContainerRows,
    ::testing::Values(
        ReaderCase{"DocxNumbersLevelsBulletsAndOverrides",
                   makeDocx(wordParagraph("Animals") + wordParagraph("dog - pes", 1) + wordParagraph("puppy - šteňa", 1, 1) +
                                wordParagraph("hound - pes", 1, 1) + wordParagraph("cat - mačka", 1) +
                                wordParagraph("kitten - mača", 1, 1) + wordParagraph("cow - krava", 2) +
                                wordParagraph("nine - deväť", 3) + wordParagraph("ten - desať", 3),
                            wordLists),
                   "[]\n1:1 Animals\n2:1 1.\tdog - pes\n3:1 1.a)\tpuppy - šteňa\n4:1 1.b)\thound - pes\n"
                   "5:1 2.\tcat - mačka\n6:1 2.a)\tkitten - mača\n7:1 • cow - krava\n8:1 IX\tnine - deväť\n"
                   "9:1 X\tten - desať\n"},
        ReaderCase{"DocxTableBreaksAndDeletions",
                   makeDocx("<w:p><w:r><w:t>red - červená</w:t><w:br/><w:t>blue</w:t><w:tab/><w:t>modrá</w:t></w:r>"
                            "<w:del><w:r><w:delText>green - zelená</w:delText></w:r></w:del></w:p>"
                            "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>bread</w:t></w:r></w:p></w:tc><w:tc>"
                            "<w:p><w:r><w:t>chlieb</w:t></w:r></w:p><w:p><w:r><w:t>pečivo</w:t></w:r></w:p></w:tc></w:tr>"
                            "<w:tr><w:tc><w:p/></w:tc><w:tc><w:p><w:r><w:t>maslo</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                            "<w:p><w:r><mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
                            "<mc:Choice Requires=\"wps\"><w:t>shown</w:t></mc:Choice><mc:Fallback><w:t>twice</w:t></mc:Fallback>"
                            "</mc:AlternateContent></w:r></w:p>"),
                   "[]\n1:1 red - červená\n2:1 blue\tmodrá\n3:1 bread | 3:2 chlieb\npečivo\n4:2 maslo\n5:1 shown\n"},
        ReaderCase{"OdtNumbersLevelsBulletsAndContinued",
                   odtBody(odtListStyles,
                           "<text:h>Animals</text:h><text:list text:style-name=\"L1\">" + odtItem("dog - pes") +
                               "<text:list-item><text:p>cat - mačka</text:p><text:list>" + odtItem("kitten - mača") +
                               odtItem("tomcat - kocúr") + "</text:list></text:list-item></text:list>"
                               "<text:p>between</text:p><text:list text:style-name=\"L1\" text:continue-numbering=\"true\">" +
                               odtItem("cow - krava") + "</text:list><text:list text:style-name=\"L1\">" +
                               odtItem("again - znova") + "</text:list><text:list text:style-name=\"L2\">" +
                               odtItem("done - hotovo") + "</text:list>"),
                   "[]\n1:1 Animals\n2:1 1.\tdog - pes\n3:1 2.\tcat - mačka\n4:1 a)\tkitten - mača\n5:1 b)\ttomcat - kocúr\n"
                   "6:1 between\n7:1 3.\tcow - krava\n8:1 1.\tagain - znova\n9:1 ✓\tdone - hotovo\n"},
        ReaderCase{"OdtTableSpacesAndNotes",
                   odtBody("", "<text:p>one<text:s/>two<text:note><text:note-body><text:p>a footnote</text:p></text:note-body>"
                               "</text:note></text:p><table:table><table:table-row><table:table-cell><text:p>milk</text:p>"
                               "</table:table-cell><table:covered-table-cell/><table:table-cell><text:p>mlieko</text:p>"
                               "</table:table-cell></table:table-row></table:table>"),
                   "[]\n1:1 one two\n2:1 milk | 2:3 mlieko\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Pages, ContainerRows,
    ::testing::Values(
        // What a browser accepts: paragraphs and cells never closed, entities with and
        // without their semicolon, a comment, a script, a line break in a cell.
        ReaderCase{"MalformedMarkupAsABrowserReadsIt",
                   "<!DOCTYPE html><html><head><title>x</title><script>if (a < b) document.write('<p>no')</script>"
                   "<style>p{}</style></head><body><!-- <p>old - starý</p> --><p>dog &ndash; pes<p>cat&nbsp;- mačka"
                   "<br>mouse &amp; rat - myš a potkan<table><tr><td>milk<td>mlieko<br>mliečko<tr><th colspan=2>x<td>z"
                   "</table><ul><li>one<li>two &lt; three &copy</ul><pre>a - b\n  c - d</pre>",
                   "[]\n1:1 dog – pes\n2:1 cat\xC2\xA0- mačka\n3:1 mouse & rat - myš a potkan\n4:1 milk | 4:2 mlieko\nmliečko\n"
                   "5:1 x | 5:3 z\n6:1 one\n7:1 two < three ©\n8:1 a - b\n9:1   c - d\n"},
        // A glossary: each definition a row beside its term; a term without one a line.
        ReaderCase{"GlossaryOfTermsAndDefinitions",
                   "<dl><dt>dog<dd>pes<dd>psík<dt>lonely<dt>cat<dd><b>mačka</b></dl><p>after</p>",
                   "[]\n1:1 dog | 1:2 pes\n2:1 dog | 2:2 psík\n3:1 lonely\n4:1 cat | 4:2 mačka\n5:1 after\n"},
        ReaderCase{"FragmentOfATable", "<table>\n<tr>\n  <td> ice\n  cream </td>\n  <td>zmrzlina</td>\n</tr>\n</table>\n",
                   "[]\n1:1 ice cream | 1:2 zmrzlina\n"},
        // A page that is XHTML: a page all the same, never KVTML's "not well-formed".
        ReaderCase{"XhtmlWithADeclaration",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                   "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                   "<body><p>sun - slnko<br/>moon - mesiac</p></body></html>",
                   "[]\n1:1 sun - slnko\n2:1 moon - mesiac\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    XmlExports, ContainerRows,
    ::testing::Values(
        ReaderCase{"FieldsNamedByTheirLanguages",
                   "<?xml version=\"1.0\"?>\n<list>\n <entry id=\"1\"><sk>pes</sk><en>dog</en><note>animal</note></entry>\n"
                   " <entry id=\"2\"><sk>mačka</sk><en>cat</en></entry>\n</list>\n",
                   "[]\n1:1 english | 1:2 slovak\n3:1 dog | 3:2 pes\n4:1 cat | 4:2 mačka\n"},
        ReaderCase{"FieldsByALanguageAttribute",
                   "<glossary><term><word lang=\"sk\">rýchly</word><word lang=\"en\">fast</word></term>"
                   "<term><word lang=\"sk\">pomalý</word><word lang=\"en\">slow</word></term></glossary>",
                   "[]\n1:1 english | 1:2 slovak\n1:1 fast | 1:2 rýchly\n1:1 slow | 1:2 pomalý\n"},
        // Unnamed fields: the first two of text, the numbers and the rare fields passed over.
        ReaderCase{"AttributesOfTextAndNumbers",
                   "<cards>\n<card n=\"1\" front=\"to run\" back=\"bežať\"/>\n<card n=\"2\" front=\"to swim\" back=\"plávať\" "
                   "extra=\"x\"/>\n<card n=\"3\" front=\"to jump\" back=\"skákať\"/>\n</cards>",
                   "[]\n2:1 to run | 2:2 bežať\n3:1 to swim | 3:2 plávať\n4:1 to jump | 4:2 skákať\n"}),
    caseName);

std::string truncatedWorkbook()
{
    const std::string workbook = makeXlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", {"dog"});
    return workbook.substr(0, workbook.size() / 2);
}

// A workbook whose sheet's bytes are changed: its checksum fails.
std::string corruptedWorkbook()
{
    std::string zip = makeXlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>word</t></is></c></row>", {}, true);
    zip[zip.find("word")] = 'W';
    return zip;
}

std::string manyEntries()
{
    std::vector<ZipEntry> entries;
    for (int i = 0; i <= 10000; ++i) entries.push_back({"part" + std::to_string(i), ""});
    return makeZip(entries);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, ContainerRefusals,
    ::testing::Values(
        ReaderCase{"ChecksumThatFails", corruptedWorkbook(), "a damaged zip archive"},
        ReaderCase{"SharedStringItDoesNotHave", makeXlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>", {"dog"}),
                   "a damaged workbook: a cell names a shared string"},
        ReaderCase{"SheetNotWellFormed", makeXlsx("<row r=\"1\"><c r=\"A1\"><v>1</v></row>"), "a damaged file:"},
        ReaderCase{"DocumentWithoutItsBody", makeZip({{"mimetype", odtType, true}}), "a damaged document"},
        ReaderCase{"OldExcelFileCutShort",
                   std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, 'x') +
                       std::string("W\0o\0r\0k\0b\0o\0o\0k\0", 16),
                   "a damaged or unknown old Excel file"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Hostile, ContainerRefusals,
    ::testing::Values(
        // Eight mebibytes of zeros deflate to a few kilobytes: a thousand times.
        ReaderCase{"EntryThatGrowsAThousandTimes",
                   makeXlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + std::string(8 << 20, ' ') +
                            "</t></is></c></row>"),
                   "the zip archive's xl/worksheets/sheet1.xml grows more than 250 times"},
        ReaderCase{"MoreEntriesThanAnyDocument", manyEntries(), "the zip archive holds 10001 entries"},
        ReaderCase{"EntityDeclaredInASheet",
                   makeZip({{"_rels/.rels", "<Relationships/>"},
                            {"xl/workbook.xml", "<!DOCTYPE w [<!ENTITY big \"bigger\">]><workbook/>"}}),
                   "xl/workbook.xml has a document type"},
        ReaderCase{"RepeatsWithoutEnd",
                   odsTable("<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
                            "table:number-columns-repeated=\"1000000\"><text:p>x</text:p></table:table-cell>"
                            "</table:table-row>"),
                   "the file holds more than"},
        ReaderCase{"XmlExportDeclaringEntities",
                   "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaa\">]><l><e><en>&a;</en><sk>b</sk></e></l>",
                   "the document type declares entities"},
        ReaderCase{"XmlExportWithoutRecords", "<?xml version=\"1.0\"?><settings><size>3</size></settings>",
                   "<settings> holds no repeated record"}),
    caseName);

// Through the tool: one error, nothing written, whatever else the file holds.
class RefusedWhole : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RefusedWhole, WithOneErrorAndNothingWritten)
{
    TempFolder folder;
    folder.write("list", GetParam().bytes);
    const ToolRun run = runImportIn(folder, {"--output", "slovnik.txt", "list"});
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "slovnik.txt"));
    ASSERT_EQ(run.err.size(), 2u) << ::testing::PrintToString(run.err);
    EXPECT_TRUE(run.err[0].starts_with("list")) << run.err[0];
    EXPECT_NE(run.err[0].find(": error: " + GetParam().expected), std::string::npos) << run.err[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedWhole,
    ::testing::Values(
        ReaderCase{"ArchiveOfSomethingElse", makeZip({{"notes.txt", "dog - pes"}}), "a zip archive"},
        // Cut off before its directory, it tells nothing of what it held.
        ReaderCase{"WorkbookCutOff", truncatedWorkbook(), "a zip archive (an office document"},
        ReaderCase{"WorkbookWithAFailingChecksum", corruptedWorkbook(), "a damaged zip archive"},
        // A .doc is a compound file as an .xls is, without a workbook in it.
        ReaderCase{"OldWordDocument", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'),
                   "an old Microsoft Office document"},
        // Saved with a password: its zip is encrypted inside a compound file.
        ReaderCase{"WorkbookWithAPassword",
                   std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(500, '\0') +
                       std::string("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32) + std::string(500, '\0'),
                   "an office file protected by a password"},
        ReaderCase{"EntryThatGrowsAThousandTimes",
                   makeXlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + std::string(8 << 20, ' ') +
                            "</t></is></c></row>"),
                   "the zip archive's xl/worksheets/sheet1.xml grows more than 250 times"},
        ReaderCase{"XmlExportWithoutRecords", "<?xml version=\"1.0\"?><settings><size>3</size></settings>",
                   "<settings> holds no repeated record"}),
    caseName);

// The process of its own that reads old Excel files: what its work returns comes back;
// a crash or a loop without end there is a failure here, and this process goes on.
TEST(IsolatedRun, ReturnsTheWorksBytesOrWhatBecameOfIt)
{
    const import::IsolatedResult returned = import::runIsolated([] { return std::string("S5:Words", 8); }, 10);
    EXPECT_TRUE(returned.finished);
    EXPECT_EQ(returned.bytes, "S5:Words");

    const import::IsolatedResult crashed = import::runIsolated(
        [] {
            std::raise(SIGSEGV);
            return std::string();
        },
        10);
    EXPECT_FALSE(crashed.finished);
    EXPECT_FALSE(crashed.failure.empty());

    const import::IsolatedResult endless = import::runIsolated(
        [] {
            volatile unsigned long spin = 0;
            for (;;) spin = spin + 1;
            return std::string();
        },
        1);
    EXPECT_FALSE(endless.finished);
    EXPECT_EQ(endless.failure, "it took too long");
}

TEST(ZipLimits, AnEntryLargerThanAllowedIsRefusedAsItIsRead)
{
    const std::string zip = makeZip({{"big", std::string(3 << 20, 'a'), true}});
    import::ZipArchive archive(zip, import::ZipLimits{.entryBytes = 1 << 20});
    EXPECT_THROW(archive.read("big"), ImportError);
    import::ZipArchive roomy(zip);
    EXPECT_EQ(roomy.read("big")->size(), std::size_t{3} << 20);
    EXPECT_FALSE(roomy.read("absent").has_value());
}

}  // namespace

}  // namespace kvizor::testing
