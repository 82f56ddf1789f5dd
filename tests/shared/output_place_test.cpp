// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What kvizor-import and kvizor-export do with what stands at -o FILE, run as a user
// runs them: a symbolic link is a file of its own, replaced only with --force, by a
// regular file, its target never opened; a folder, FIFO, device or socket is never
// replaced; "-" is standard output.

#include "tests/import/import_fixture.h"
#include "tests/support/tool_process.h"
#include "tests/support/socket_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kvizor::testing {
namespace {

namespace fs = std::filesystem;

struct Tool {
    const char* name;
    std::string program;
    std::string input;  // its name in the folder
    std::string bytes;  // what the input holds
    std::string output;  // what the tool writes of it
};

void PrintTo(const Tool& tool, std::ostream* out) { *out << tool.name; }

const Tool importTool{"import", KVIZOR_IMPORT_PROGRAM, "w.csv", "cat;mačka\n", cp1250("1 cat mačka\n")};
const Tool exportTool{"export", KVIZOR_EXPORT_PROGRAM, "d.txt", cp1250("1 cat mačka\n"),
                      "english,slovak\r\ncat,mačka\r\n"};

const std::string kept = "1 keep me\n";

struct PlaceCase {
    const char* name;
    std::function<void(const fs::path& folder)> make;  // makes out.txt, and what it points to
    bool force;
    int expectedStatus;
    std::string expectedError;  // after "out.txt: error: "; empty when none
    std::function<void(const fs::path& folder, const Tool& tool)> expectAfter;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

const std::string linkRefused =
    "exists, as a symbolic link: --force replaces the link itself, never the file it points to; it is left as it is";
std::string specialRefused(const std::string& kind)
{
    return "is " + kind + ", not a regular file: nothing is written to it, --force or not; it is left as it is";
}

void makeLink(const fs::path& folder, bool live)
{
    fs::create_directory(folder / "elsewhere");
    if (live) std::ofstream(folder / "elsewhere/target") << kept;
    fs::create_symlink("elsewhere/target", folder / "out.txt");
}

void expectLinkAsItWas(const fs::path& folder, bool live)
{
    EXPECT_TRUE(fs::is_symlink(folder / "out.txt"));
    EXPECT_EQ(fs::read_symlink(folder / "out.txt"), "elsewhere/target");
    if (live) {
        EXPECT_EQ(readBytes(folder / "elsewhere/target"), kept);
    } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "elsewhere/target")));
    }
}

void expectReplacedByTheOutput(const fs::path& folder, const Tool& tool)
{
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "out.txt")));
    EXPECT_EQ(readBytes(folder / "out.txt"), tool.output);
}

mode_t modeOf(const fs::path& path)
{
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_mode;
}

const std::vector<PlaceCase> placeCases{
    {"DanglingLink", [](const fs::path& f) { makeLink(f, false); }, false, 2, linkRefused,
     [](const fs::path& f, const Tool&) { expectLinkAsItWas(f, false); }},
    {"LiveLink", [](const fs::path& f) { makeLink(f, true); }, false, 2, linkRefused,
     [](const fs::path& f, const Tool&) { expectLinkAsItWas(f, true); }},
    {"DanglingLinkForced", [](const fs::path& f) { makeLink(f, false); }, true, 0, "",
     [](const fs::path& f, const Tool& tool) {
         expectReplacedByTheOutput(f, tool);
         EXPECT_FALSE(fs::exists(fs::symlink_status(f / "elsewhere/target")));
     }},
    {"LiveLinkForced", [](const fs::path& f) { makeLink(f, true); }, true, 0, "",
     [](const fs::path& f, const Tool& tool) {
         expectReplacedByTheOutput(f, tool);
         EXPECT_EQ(readBytes(f / "elsewhere/target"), kept);
     }},
    {"RegularFileForcedKeepsItsMode",
     [](const fs::path& f) {
         std::ofstream(f / "out.txt") << kept;
         chmod((f / "out.txt").c_str(), 0604);
     },
     true, 0, "",
     [](const fs::path& f, const Tool& tool) {
         expectReplacedByTheOutput(f, tool);
         EXPECT_EQ(modeOf(f / "out.txt") & 0777, 0604u);
     }},
    {"FifoForced", [](const fs::path& f) { ASSERT_EQ(mkfifo((f / "out.txt").c_str(), 0644), 0); }, true, 2,
     specialRefused("a FIFO"), [](const fs::path& f, const Tool&) { EXPECT_TRUE(S_ISFIFO(modeOf(f / "out.txt"))); }},
    // A node of its own that stands for the null device: the machine's is never touched.
    {"DeviceForced",
     [](const fs::path& f) {
         if (geteuid() != 0) GTEST_SKIP() << "mknod needs root";
         ASSERT_EQ(mknod((f / "out.txt").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
     },
     true, 2, specialRefused("a device"),
     [](const fs::path& f, const Tool&) { EXPECT_TRUE(S_ISCHR(modeOf(f / "out.txt"))); }},
    {"SocketForced", [](const fs::path& f) { makeSocket(f / "out.txt"); }, true, 2, specialRefused("a socket"),
     [](const fs::path& f, const Tool&) { EXPECT_TRUE(S_ISSOCK(modeOf(f / "out.txt"))); }},
    {"FolderForced", [](const fs::path& f) { fs::create_directory(f / "out.txt"); }, true, 2,
     specialRefused("a folder"),
     [](const fs::path& f, const Tool&) { EXPECT_TRUE(fs::is_empty(f / "out.txt")); }},
};

class OutputPlace : public ::testing::TestWithParam<std::tuple<Tool, PlaceCase>> {};

TEST_P(OutputPlace, IsReplacedOnlyWhenItMayBe)
{
    const auto& [tool, place] = GetParam();
    TempFolder folder;
    folder.write(tool.input, tool.bytes);
    place.make(folder.path());
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    std::vector<std::string> arguments{"-o", "out.txt", tool.input};
    if (place.force) arguments.insert(arguments.begin(), "--force");
    const ProcessRun run = runProcess(tool.program, arguments, folder.path());
    EXPECT_EQ(run.status, place.expectedStatus);
    if (!place.expectedError.empty()) {
        EXPECT_EQ(run.err, std::vector<std::string>{"out.txt: error: " + place.expectedError});
    }
    place.expectAfter(folder.path(), tool);
    // Nothing of the tool's own is left beside the output.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".out.txt")) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Places, OutputPlace,
                         ::testing::Combine(::testing::Values(importTool, exportTool), ::testing::ValuesIn(placeCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class StandardOutput : public ::testing::TestWithParam<Tool> {};

// "-" is standard output, as it is standard input: no file named "-".
TEST_P(StandardOutput, IsNamedByADash)
{
    const Tool& tool = GetParam();
    TempFolder folder;
    folder.write(tool.input, tool.bytes);
    const ProcessRun run = runProcess(tool.program, {"-o", "-", tool.input}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, tool.output);
    EXPECT_FALSE(fs::exists(folder.path() / "-"));
}

// A new file has the permission bits the umask leaves of 0666, as a file the tool
// opened itself would.
class NewFile : public ::testing::TestWithParam<Tool> {};

TEST_P(NewFile, TakesItsModeFromTheUmask)
{
    const Tool& tool = GetParam();
    TempFolder folder;
    folder.write(tool.input, tool.bytes);
    const mode_t previous = umask(027);
    const ProcessRun run = runProcess(tool.program, {"-o", "out.txt", tool.input}, folder.path());
    umask(previous);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readBytes(folder.path() / "out.txt"), tool.output);
    EXPECT_EQ(modeOf(folder.path() / "out.txt") & 0777, 0640u);
}

// The reason a write failed, not only that it did.
TEST_P(StandardOutput, ThatFailsGivesTheReason)
{
    const Tool& tool = GetParam();
    TempFolder folder;
    folder.write(tool.input, tool.bytes);
    const ProcessRun run = runProcess(tool.program, {tool.input}, folder.path(), "/dev/full");
    EXPECT_EQ(run.status, 2);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.back(), "standard output: error: cannot write: " + std::string(std::strerror(ENOSPC)));
}

// An output that is one of the inputs, however it is named: the tool would replace
// the list with what it made of it. Refused with --force too, and the input is left
// as it was.
struct InputAtOutputCase {
    const char* name;
    std::function<void(const fs::path& folder, const Tool& tool)> make;  // besides the input
    std::function<std::vector<std::string>(const Tool& tool)> arguments;
    std::string output;  // the name the refusal gives; empty for the input's own
    std::string expectedError;  // after "OUTPUT: error: "; empty for the input's named
    bool importOnly = false;
};

void PrintTo(const InputAtOutputCase& c, std::ostream* out) { *out << c.name; }

std::string sameAsTheInput(const std::string& input)
{
    return "is the same file as the input " + input +
           ": a tool never writes over what it reads, --force or not; it is left as it is";
}

const std::vector<InputAtOutputCase> inputAtOutputCases{
    {"SameName", [](const fs::path&, const Tool&) {},
     [](const Tool& t) { return std::vector<std::string>{"--force", "-o", t.input, t.input}; }, "", "", false},
    {"AnotherPathToIt", [](const fs::path&, const Tool&) {},
     [](const Tool& t) { return std::vector<std::string>{"--force", "-o", "./" + t.input, t.input}; }, "./", "", false},
    {"HardLink", [](const fs::path& f, const Tool& t) { fs::create_hard_link(f / t.input, f / "out.txt"); },
     [](const Tool& t) { return std::vector<std::string>{"--force", "-o", "out.txt", t.input}; }, "out.txt", "", false},
    {"SymbolicLinkToIt", [](const fs::path& f, const Tool& t) { fs::create_symlink(t.input, f / "out.txt"); },
     [](const Tool& t) { return std::vector<std::string>{"--force", "-o", "out.txt", t.input}; }, "out.txt", "", false},
    {"SecondOfTwoLists", [](const fs::path& f, const Tool&) { std::ofstream(f / "more.csv") << "dog;pes\n"; },
     [](const Tool& t) { return std::vector<std::string>{"--force", "-o", t.input, "more.csv", t.input}; }, "", "",
     true},
    {"AppendedToItself", [](const fs::path&, const Tool&) {},
     [](const Tool& t) { return std::vector<std::string>{"--append", "-o", t.input, t.input}; }, "", "", true},
    // Standard input is the file the output names.
    {"StandardInput", [](const fs::path&, const Tool&) {},
     [](const Tool& t) {
         return std::vector<std::string>{"-c", "exec \"$0\" --force -o \"$1\" - < \"$1\"", t.program, t.input};
     },
     "", "is the same file as standard input: a tool never writes over what it reads, --force or not; it is left as it is",
     true},
};

class InputAtOutput : public ::testing::TestWithParam<std::tuple<Tool, InputAtOutputCase>> {};

TEST_P(InputAtOutput, IsRefusedAndTheInputKept)
{
    const auto& [tool, row] = GetParam();
    TempFolder folder;
    folder.write(tool.input, tool.bytes);
    row.make(folder.path(), tool);
    const std::vector<std::string> arguments = row.arguments(tool);
    const bool throughShell = arguments.front() == "-c";
    const ProcessRun run = runProcess(throughShell ? "/bin/sh" : tool.program, arguments, folder.path());
    const std::string output = row.output == "./" ? "./" + tool.input : row.output.empty() ? tool.input : row.output;
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::vector<std::string>{output + ": error: " +
                                                (row.expectedError.empty() ? sameAsTheInput(tool.input) : row.expectedError)});
    EXPECT_EQ(readBytes(folder.path() / tool.input), tool.bytes);
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// kvizor-export reads one dictionary, from a file only.
std::vector<std::tuple<Tool, InputAtOutputCase>> inputAtOutputRuns()
{
    std::vector<std::tuple<Tool, InputAtOutputCase>> runs;
    for (const Tool& tool : {importTool, exportTool})
        for (const InputAtOutputCase& row : inputAtOutputCases)
            if (!row.importOnly || tool.program == importTool.program) runs.emplace_back(tool, row);
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Tools, InputAtOutput, ::testing::ValuesIn(inputAtOutputRuns()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(Tools, StandardOutput, ::testing::Values(importTool, exportTool),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Tools, NewFile, ::testing::Values(importTool, exportTool),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::testing
