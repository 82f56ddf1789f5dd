// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the dictionary goes: a file replaced only when asked, appended to only when
// sound, written whole or not at all; and the exit statuses.

#include "tests/import/import_fixture.h"
#include "tools/shared/dictionary_check.h"
#include "tools/word_import/import_run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvizor::testing {
namespace {

namespace fs = std::filesystem;

const std::string oldDictionary = cp1250("1 old starý\n2 house dom\n");
const std::string words = "cat;mačka\ndog;pes\n";

std::vector<std::string> folderContents(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int checkStatus(const fs::path& path) { return check::exitStatus(check::checkDictionary(path.string())); }

TEST(OutputFile, AnExistingFileIsLeftWithoutForce)
{
    TempFolder folder;
    folder.write("slovnik.txt", oldDictionary);
    folder.write("w.csv", words);
    const ToolRun run = runImportIn(folder, {"-o", "slovnik.txt", "w.csv"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::vector<std::string>{
                           "slovnik.txt: error: exists: --force replaces it, --append adds to it; it is left as it is"});
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), oldDictionary);
}

TEST(OutputFile, ForceReplacesItAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    folder.write("slovnik.txt", oldDictionary);
    folder.write("w.csv", words);
    const ToolRun run = runImportIn(folder, {"--force", "-o", "slovnik.txt", "w.csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.back(), "slovnik.txt: 2 entries written");
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), cp1250("1 cat mačka\n2 dog pes\n"));
    EXPECT_EQ(folderContents(folder), (std::vector<std::string>{"slovnik.txt", "w.csv"}));
}

struct AppendCase {
    const char* name;
    std::string existing;
    std::string expected;
};

void PrintTo(const AppendCase& c, std::ostream* out) { *out << c.name; }

class Append : public ::testing::TestWithParam<AppendCase> {};

TEST_P(Append, NumbersOnAfterTheEntriesTheProgramReads)
{
    TempFolder folder;
    if (!GetParam().existing.empty()) folder.write("slovnik.txt", GetParam().existing);
    folder.write("w.csv", words);
    const ToolRun run = runImportIn(folder, {"--append", "-o", "slovnik.txt", "w.csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), GetParam().expected);
    EXPECT_EQ(checkStatus(folder.path() / "slovnik.txt"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dictionaries, Append,
    ::testing::Values(
        AppendCase{"EndingWithALineEnd", oldDictionary, oldDictionary + cp1250("3 cat mačka\n4 dog pes\n")},
        AppendCase{"WithoutALastLineEnd", cp1250("1 old starý\n2 house dom"), oldDictionary + cp1250("3 cat mačka\n4 dog pes\n")},
        AppendCase{"WithCrLf", cp1250("1 old starý\r\n2 house dom\r\n"), cp1250("1 old starý\r\n2 house dom\r\n3 cat mačka\n4 dog pes\n")},
        AppendCase{"EndingWithCtrlZ", oldDictionary + "\x1A", oldDictionary + cp1250("3 cat mačka\n4 dog pes\n") + "\x1A"},
        // The program's end of the file: a Ctrl-Z after blank bytes at a line's start
        // ends it too, and stays after the new entries; blank bytes alone at the end
        // get their line end. (Text after such a Ctrl-Z is refused: append_test.cpp.)
        AppendCase{"EndingWithCtrlZAfterBlanks", oldDictionary + "  \t\x1A",
                   oldDictionary + "  \t\n" + cp1250("3 cat mačka\n4 dog pes\n") + "\x1A"},
        AppendCase{"EndingWithBlanksWithoutALineEnd", oldDictionary + "\t ",
                   oldDictionary + "\t \n" + cp1250("3 cat mačka\n4 dog pes\n")},
        AppendCase{"Missing", "", cp1250("1 cat mačka\n2 dog pes\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// The repair that kvizor-check's numbering findings call for, in place: the list is
// read whole before the new one is renamed over it.
// Renumbered into a file of its own: never over itself, even with --force, since what
// the import leaves out of it would be lost with it.
TEST(OutputFile, ADictionaryIsRenumberedIntoANewFileNotOverItself)
{
    TempFolder folder;
    const std::string numbered = cp1250("4 cat mačka\n4 dog pes\n9 ice cream zmrzlina\n");
    folder.write("slovnik.txt", numbered);
    const ToolRun inPlace = runImportIn(folder, {"--format", "kvizor", "--force", "-o", "slovnik.txt", "slovnik.txt"});
    EXPECT_EQ(inPlace.status, 2);
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), numbered);
    const ToolRun run = runImportIn(folder, {"--format", "kvizor", "-o", "renumbered.txt", "slovnik.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readBytes(folder.path() / "renumbered.txt"), cp1250("1 cat mačka\n2 dog pes\n3 ice cream zmrzlina\n"));
    EXPECT_EQ(checkStatus(folder.path() / "renumbered.txt"), 0);
}

TEST(OutputFile, AppendRefusesADictionaryWithErrors)
{
    TempFolder folder;
    const std::string broken = cp1250("1 old starý\n2x house dom\n");
    folder.write("slovnik.txt", broken);
    folder.write("w.csv", words);
    const ToolRun run = runImportIn(folder, {"--append", "-o", "slovnik.txt", "w.csv"});
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.err.size(), 2u);
    EXPECT_TRUE(run.err[0].starts_with("slovnik.txt:2:1: error: invalid number \"2x\"")) << run.err[0];
    EXPECT_EQ(run.err[1], "slovnik.txt: error: has errors: nothing is appended to it (kvizor-check slovnik.txt lists "
                          "them; kvizor-import --format kvizor repairs the numbering)");
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), broken);
}

// A write that fails part way (here: the file size limit, as a full disk would) leaves
// the old dictionary as it was and no temporary file behind.
TEST(OutputFile, AFailedWriteLeavesTheOldFile)
{
    TempFolder folder;
    folder.write("slovnik.txt", oldDictionary);
    std::string many;
    for (int i = 0; i < 2000; ++i) many += "word" + std::to_string(i) + ";slovo" + std::to_string(i) + "\n";
    folder.write("w.csv", many);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const ToolRun run = runImportIn(folder, {"--force", "-o", "slovnik.txt", "w.csv"});
        const bool reported = !run.err.empty() && run.err.back().starts_with("slovnik.txt: error: cannot write: ");
        _exit(reported ? run.status : 99);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(readBytes(folder.path() / "slovnik.txt"), oldDictionary);
    EXPECT_EQ(folderContents(folder), (std::vector<std::string>{"slovnik.txt", "w.csv"}));
}

TEST(OutputFile, MyFolderIsMadeAndWrittenOnce)
{
    TempFolder folder;
    folder.write("w.csv", words);
    const ToolRun first = runImportIn(folder, {"--my-folder", "w.csv"});
    const fs::path target = folder.path() / "Documents/Kvizor/slovnik.txt";
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err.back(), target.string() + ": 2 entries written");
    EXPECT_EQ(readBytes(target), cp1250("1 cat mačka\n2 dog pes\n"));
    const ToolRun second = runImportIn(folder, {"--my-folder", "w.csv"});
    EXPECT_EQ(second.status, 2);
    folder.write("more.csv", "ice cream;zmrzlina\n");
    const ToolRun appended = runImportIn(folder, {"--my-folder", "--append", "more.csv"});
    EXPECT_EQ(appended.status, 0);
    EXPECT_EQ(readBytes(target), cp1250("1 cat mačka\n2 dog pes\n3 ice cream zmrzlina\n"));
}

TEST(OutputFile, ListsAreJoinedInTheirOrderAndEachFindingNamesItsFile)
{
    TempFolder folder;
    folder.write("a.csv", "cat;mačka\n");
    folder.write("b.txt", "dog\tpes\nice  cream\tzmrzlina\n");
    const ToolRun run = runImportIn(folder, {"a.csv", "b.txt"});
    EXPECT_EQ(run.out, cp1250("1 cat mačka\n2 dog pes\n3 ice cream zmrzlina\n"));
    EXPECT_EQ(run.err, (std::vector<std::string>{"a.csv: note: read as UTF-8, pairs split by \";\"",
                                                 "b.txt:2:4: warning: 2 blanks made one blank",
                                                 "b.txt: note: read as UTF-8, pairs split by tabs",
                                                 "standard output: 3 entries written; 1 change to a word"}));
    EXPECT_EQ(run.status, 1);
}

struct StatusCase {
    const char* name;
    std::string list;
    int expectedStatus;
    std::string expectedLastLine;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, SaysWhetherAnythingChanged)
{
    TempFolder folder;
    folder.write("w.csv", GetParam().list);
    const ToolRun run = runImportIn(folder, {"w.csv"});
    EXPECT_EQ(run.status, GetParam().expectedStatus);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.back(), GetParam().expectedLastLine);
    if (run.status == 2) {
        EXPECT_EQ(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ExitStatus,
    ::testing::Values(
        StatusCase{"NothingChanged", "cat;mačka\n", 0, "standard output: 1 entry written"},
        StatusCase{"AWordChanged", "cat ;mačka\n", 1, "standard output: 1 entry written; 1 change to a word"},
        StatusCase{"APairLeftOut", "cat;mačka\ngood day;dobrý deň\n;x\n", 1,
                   "standard output: 1 entry written; 2 pairs left out (a Slovak side with a blank: 1, an empty side: 1)"},
        StatusCase{"NoPairLeft", "good day;dobrý deň\n", 2, "standard output: error: no pair to write: nothing written"},
        StatusCase{"EmptyList", "", 2, "standard output: error: no pair to write: nothing written"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitStatus, AListThatCannotBeReadWritesNothing)
{
    TempFolder folder;
    folder.write("w.csv", words);
    const ToolRun run = runImportIn(folder, {"w.csv", "missing.csv"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.at(run.err.size() - 2).starts_with("missing.csv: error: cannot read: ")) << run.err.at(1);
    EXPECT_EQ(run.err.back(), "standard output: nothing written");
}

TEST(ExitStatus, AFailedStandardOutputIsAnError)
{
    TempFolder folder;
    folder.write("w.csv", words);
    CurrentFolder current(folder.path());
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    import::ImportOptions options;
    options.inputs = {"w.csv"};
    EXPECT_EQ(import::runImport(options, out, err), 2);
    EXPECT_TRUE(err.str().ends_with("standard output: error: cannot write\n")) << err.str();
}

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string expectedError;
};

void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, IsRefusedWithItsReason)
{
    EXPECT_EQ(import::parseImportOptions(GetParam().arguments).error, GetParam().expectedError);
}

INSTANTIATE_TEST_SUITE_P(
    Unsound, CommandLine,
    ::testing::Values(CommandLineCase{"NoList", {"-o", "x"}, "no FILE to read"},
                      CommandLineCase{"AppendToStandardOutput", {"--append", "w.csv"}, "--append needs -o FILE"},
                      CommandLineCase{"AppendAndForce", {"--append", "--force", "-o", "x", "w.csv"},
                                      "--append and --force: choose one"},
                      CommandLineCase{"TwoOutputs", {"--my-folder", "-o", "x", "w.csv"},
                                      "-o and --my-folder both name the output"},
                      CommandLineCase{"UnknownFormat", {"--format", "wordperfect", "w.csv"},
                                      "unknown format wordperfect: " + import::formatNames()},
                      CommandLineCase{"OutputWithoutName", {"w.csv", "-o"}, "-o needs a value"},
                      CommandLineCase{"UnknownOption", {"--frobnicate", "w.csv"}, "unknown option --frobnicate"},
                      CommandLineCase{"SeparatorOfNoName", {"--separator", "slash", "w.csv"},
                                      "unknown separator slash: tab, semicolon, comma, equals, en-dash, em-dash, "
                                      "dash, arrow, ascii-arrow, double-arrow, spaced-colon, colon-blank, "
                                      "spaced-pipe, blanks, pipe, colon and space, one character, or text between "
                                      "blanks (\" / \")"},
                      CommandLineCase{"OneColumnTwice", {"--columns", "2,B", "w.csv"},
                                      "--columns 2,B: two different columns, English then Slovak, as in 1,2 or B,A"},
                      CommandLineCase{"ColumnCountedFromOne", {"--columns=0,1", "w.csv"},
                                      "--columns 0,1: two different columns, English then Slovak, as in 1,2 or B,A"},
                      CommandLineCase{"ColumnsAndSwap", {"--columns", "1,2", "--swap", "w.csv"},
                                      "--columns says which column is which: --swap and --no-swap too"},
                      CommandLineCase{"Sound", {"--swap", "--format=kvtml", "-ox", "--force", "--", "-w.csv"}, ""},
                      CommandLineCase{"SoundChoices",
                                      {"--separator=tab", "--columns", "C,1", "--no-header", "--sheet", "Lekcia 2",
                                       "--explain", "w.csv"},
                                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::testing
