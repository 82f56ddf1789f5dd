// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KVTML vocabularies read the right way round, and hostile XML refused.

#include "tests/import/import_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kvizor::testing {
namespace {

// Feeds KVTML documents to the importer and checks the dictionary, the messages and the exit
// status. Small builders put together version 2 documents, while version 1 and the hostile ones
// are written out in the rows. The first table expects the English word first whatever the order
// in the file. The second expects a refusal with status 2, a fixed error text and no output file.
const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string version2(const std::string& identifiers, const std::string& entries, const std::string& lessons = "")
{
    return declaration + "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n" +
           "<kvtml version=\"2.0\">\n<information><title>Zvierat&#225;</title></information>\n<identifiers>" +
           identifiers + "</identifiers>\n<entries>\n" + entries + "</entries>\n" + lessons + "</kvtml>\n";
}

// An empty locale leaves the element out altogether, so only the name is there to tell the
// language.
std::string identifier(int id, const std::string& name, const std::string& locale)
{
    return "<identifier id=\"" + std::to_string(id) + "\"><name>" + name + "</name>" +
           (locale.empty() ? "" : "<locale>" + locale + "</locale>") + "</identifier>";
}

// The words go in unescaped, so callers write &amp; themselves. The comment in the second
// translation is there to be ignored: "noun" must not turn up in the dictionary.
std::string entry(int id, const std::string& first, const std::string& second)
{
    return "<entry id=\"" + std::to_string(id) + "\"><translation id=\"0\"><text>" + first +
           "</text></translation><translation id=\"1\"><text>" + second +
           "</text><comment>noun</comment></translation></entry>\n";
}

// A version 1 entry inside `levels` elements of no meaning: with <kvtml>, <e> and <o>,
// the text stands `levels` + 3 elements deep.
std::string nestedEntry(int levels)
{
    std::string bytes = "<kvtml>";
    for (int i = 0; i < levels; ++i) bytes += "<a>";
    bytes += "<e><o>cat</o><t>mačka</t></e>";
    for (int i = 0; i < levels; ++i) bytes += "</a>";
    return bytes + "</kvtml>\n";
}

struct KvtmlCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> options;
    // In UTF-8 here; the test converts it to code page 1250 before comparing.
    std::string expectedDictionary;
    std::vector<std::string> expectedErr;
    // Rows in which a word was changed or a pair left out expect 1.
    int expectedStatus = 0;
};

void PrintTo(const KvtmlCase& c, std::ostream* out) { *out << c.name; }

class Kvtml : public ::testing::TestWithParam<KvtmlCase> {};

TEST_P(Kvtml, ReadsTheVocabulary)
{
    const KvtmlCase& c = GetParam();
    TempFolder folder;
    folder.write("words.kvtml", c.bytes);
    // The row's options go before the file name.
    std::vector<std::string> arguments = c.options;
    arguments.push_back("words.kvtml");
    const ToolRun run = runImportIn(folder, arguments);
    EXPECT_EQ(run.out, cp1250(c.expectedDictionary));
    EXPECT_EQ(run.err, c.expectedErr);
    EXPECT_EQ(run.status, c.expectedStatus);
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within its table.
auto caseName = [](const auto& info) { return std::string(info.param.name); };

const std::string catDog = "1 cat mačka\n2 dog & co pes\n";
const std::string named = "words.kvtml: note: read as KVTML; the file names its columns";
const std::string unnamed = "words.kvtml: note: read as KVTML";
const std::string two = "standard output: 2 entries written";

INSTANTIATE_TEST_SUITE_P(
    Vocabularies, Kvtml,
    ::testing::Values(
        KvtmlCase{"Version2EnglishFirst",
                  version2(identifier(0, "English", "en") + identifier(1, "Slovensky", "sk"),
                           entry(0, "cat", "mačka") + entry(1, "dog &amp; co", "pes")),
                  {}, catDog, {named, two}},
        KvtmlCase{"Version2SlovakFirst",
                  version2(identifier(0, "Slovensky", "sk_SK") + identifier(1, "English", "en_GB"),
                           entry(0, "mačka", "cat") + entry(1, "pes", "dog &amp; co")),
                  {}, catDog, {named, two}},
        KvtmlCase{"Version2LessonsNameTheirEntries",
                  version2(identifier(0, "English", "en") + identifier(1, "Slovensky", "sk"),
                           entry(0, "cat", "mačka") + entry(1, "dog &amp; co", "pes"),
                           "<lessons><container><name>Lekcia 1</name><inpractice>true</inpractice>"
                           "<entry id=\"0\"/><entry id=\"1\"/></container></lessons>\n"),
                  {}, catDog, {named, two}},
        KvtmlCase{"Version2NamesWithoutLocales",
                  version2(identifier(0, "slovenčina", "") + identifier(1, "angličtina", ""),
                           entry(0, "mačka", "cat") + entry(1, "pes", "dog &amp; co")),
                  {}, catDog, {named, two}},
        KvtmlCase{"Version2UnknownLanguagesSwapped",
                  version2(identifier(0, "A", "") + identifier(1, "B", ""),
                           entry(0, "mačka", "cat") + entry(1, "pes", "dog &amp; co")),
                  {"--swap"}, catDog, {unnamed, two}},
        KvtmlCase{"Version2WordChanged",
                  version2(identifier(0, "English", "en") + identifier(1, "Slovak", "sk"),
                           entry(0, "  cat", "mačka") + entry(1, "dog &amp; co", "pes")),
                  {}, catDog, {"words.kvtml:7:41: warning: 2 blanks at the start removed", named, two + "; 1 change to a word"}, 1},
        KvtmlCase{"Version1WithLanguages",
                  declaration + "<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n"
                                "<kvtml encoding=\"UTF-8\" generator=\"kvoctrain\" cols=\"2\" lines=\"2\">\n"
                                " <e><o width=\"90\" l=\"sk\">mačka</o><t l=\"en\">cat</t></e>\n"
                                " <e><o>pes</o><t>dog &amp; co</t></e>\n</kvtml>\n",
                  {}, catDog, {named, two}},
        KvtmlCase{"Version1WithoutLanguages",
                  "<kvtml>\n <e><o>cat</o><t>mačka</t></e>\n <e><o>dog &amp; co</o><t>pes</t></e>\n"
                  " <e><o>lonely</o></e>\n</kvtml>\n",
                  {}, catDog,
                  {"words.kvtml:4:5: warning: pair left out: no second field", unnamed,
                   "standard output: 2 entries written; 1 pair left out (no second field: 1)"},
                  1},
        KvtmlCase{"ColumnsCountTheFileAfterEntities",
                  version2(identifier(0, "English", "en") + identifier(1, "Slovak", "sk"),
                           entry(0, "R&amp;D&#160;lab", "výskum") + entry(1, "cat", "mačka")),
                  {}, "1 R&D lab výskum\n2 cat mačka\n",
                  {"words.kvtml:7:48: warning: a non-breaking space (U+00A0) made one blank", named,
                   two + "; 1 change to a word"},
                  1},
        KvtmlCase{"Iso88592AsDeclared",
                  "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n" +
                      iso88592("<kvtml><e><o>mouse</o><t>myš</t></e><e><o>frog</o><t>žaba</t></e></kvtml>\n"),
                  {}, "1 mouse myš\n2 frog žaba\n", {unnamed, two}},
        KvtmlCase{"NestedAsDeepAsAllowed", nestedEntry(61), {}, "1 cat mačka\n",
                  {unnamed, "standard output: 1 entry written"}},
        KvtmlCase{"Utf16AsDeclared",
                  utf16LittleEndian("<?xml version=\"1.0\" encoding=\"UTF-16\"?><kvtml><e><o>cat</o><t>mačka</t></e>"
                                    "<e><o>dog &amp; co</o><t>pes</t></e></kvtml>"),
                  {}, catDog, {unnamed, two}}),
    caseName);

// Files made to harm the reader: each is refused with an error that says why, and
// nothing is written.
struct HostileCase {
    const char* name;
    std::string bytes;
    std::uint64_t expectedLine;
    std::string expectedError;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileKvtml : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileKvtml, IsRefusedWithAClearError)
{
    const HostileCase& c = GetParam();
    TempFolder folder;
    // A real file for the external entities to point at, so that a reader which followed them
    // would find words to import.
    folder.write("secret.txt", "1 secret tajomstvo\n");
    std::string bytes = c.bytes;
    const std::string secret = (folder.path() / "secret.txt").string();
    // Starts the search again after each replacement and ends when no placeholder is left, which
    // relies on the folder's path not containing the word SECRET in capitals.
    for (std::size_t at; (at = bytes.find("SECRET")) != std::string::npos;) bytes.replace(at, 6, secret);
    folder.write("words.kvtml", bytes);
    const ToolRun run = runImportIn(folder, {"-o", "slovnik.txt", "words.kvtml"});
    EXPECT_EQ(run.status, 2);
    // A refused file must not leave even an empty dictionary behind under the name given with -o.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "slovnik.txt"));
    // Stops the test here if the count differs, because both lines are read by index below.
    ASSERT_EQ(run.err.size(), 2u);
    // The column of a refused declaration is where the reader stands, past its end.
    EXPECT_TRUE(run.err[0].starts_with("words.kvtml:" + std::to_string(c.expectedLine) + ":")) << run.err[0];
    // With the start and the end checked apart, the column between them stays free.
    EXPECT_TRUE(run.err[0].ends_with(": error: " + c.expectedError)) << run.err[0];
    EXPECT_EQ(run.err[1], "slovnik.txt: nothing written");
}

const std::string entityError =
    "the document type declares entities: refused, for they can expand without bound or read other files";

INSTANTIATE_TEST_SUITE_P(
    Refused, HostileKvtml,
    ::testing::Values(
        HostileCase{"BillionLaughs",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n <!ENTITY a \"aaaaaaaaaa\">\n"
                    " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                    " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n <!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
                    "]>\n<kvtml><e><o>&e;</o><t>smiech</t></e></kvtml>\n",
                    8, entityError},
        HostileCase{"ExternalEntity",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [ <!ENTITY x SYSTEM \"file://SECRET\"> ]>\n"
                    "<kvtml><e><o>&x;</o><t>x</t></e></kvtml>\n",
                    2, entityError},
        HostileCase{"ParameterEntity",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [ <!ENTITY % p SYSTEM \"SECRET\"> %p; ]>\n"
                    "<kvtml><e><o>cat</o><t>mačka</t></e></kvtml>\n",
                    2, entityError},
        HostileCase{"UndeclaredEntity", "<kvtml><e><o>&x;</o><t>x</t></e></kvtml>",
                    1, "not well-formed XML: Entity 'x' not declared."},
        HostileCase{"DeepNesting", "<kvtml>" + [] {
                        std::string deep;
                        for (int i = 0; i < 100000; ++i) deep += "<a>";
                        return deep;
                    }(),
                    1, "elements nest deeper than 64 levels: not a vocabulary"},
        HostileCase{"ManyAttributes", "<kvtml>\n<e " + [] {
                        std::string attributes;
                        for (int i = 0; i < 160000; ++i) attributes += "a" + std::to_string(i) + "=\"\" ";
                        return attributes;
                    }() + "/></kvtml>",
                    2, "an element has more than 256 attributes: not a vocabulary"},
        HostileCase{"NestedOneLevelTooDeep", nestedEntry(62), 1, "elements nest deeper than 64 levels: not a vocabulary"},
        // Another XML file is read as a table of its records, when it has any.
        HostileCase{"NotKvtml", "<vocabulary>\n<word>cat</word>\n</vocabulary>",
                    1, "<vocabulary> holds no repeated record of two fields of text: not a word list"},
        HostileCase{"Truncated", "<kvtml><e><o>cat</o><t>mač",
                    1, "not well-formed XML: Premature end of document."}),
    caseName);

}  // namespace
}  // namespace kvizor::testing
