// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What kvizor-import, kvizor-export and kvizor-check do with an input that is no
// regular file, run as a user runs them: each refuses it at once and names its kind,
// where a FIFO would make it wait for a writer for ever, a device would give it
// nothing or no end, and the reader's own refusal says "I/O error 6".

#include "tests/import/import_fixture.h"
#include "tests/support/tool_process.h"
#include "tests/support/socket_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace kvizor::testing {
namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* name;
    std::string program;
    // Where the tool says what it found: the checker's findings are its report.
    bool reportsOnStandardOutput;
    // What follows the refusal: the writing tools say that nothing was written.
    std::vector<std::string> after;
};

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

const Reader importReader{"import", KVIZOR_IMPORT_PROGRAM, false, {"standard output: nothing written"}};
const Reader exportReader{"export", KVIZOR_EXPORT_PROGRAM, false, {"standard output: nothing written"}};
const Reader checkReader{"check", KVIZOR_CHECK_PROGRAM, true, {}};

void makeFifo(const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno); }

struct InputCase {
    const char* name;
    std::function<void(const fs::path& folder)> make;  // makes "in" in the folder
    std::string expectedError;                         // after "in: error: "
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

const std::vector<InputCase> inputCases{
    {"FifoWithoutAWriter", [](const fs::path& f) { makeFifo(f / "in"); }, "is a FIFO, not a regular file"},
    {"LinkToAFifo",
     [](const fs::path& f) {
         makeFifo(f / "fifo");
         fs::create_symlink("fifo", f / "in");
     },
     "is a FIFO, not a regular file"},
    {"LinkToTheNullDevice", [](const fs::path& f) { fs::create_symlink("/dev/null", f / "in"); },
     "is a device, not a regular file"},
    {"Folder", [](const fs::path& f) { fs::create_directory(f / "in"); }, "is a folder, not a regular file"},
    {"Socket", [](const fs::path& f) { makeSocket(f / "in"); }, "is a socket, not a regular file"},
};

class InputPlace : public ::testing::TestWithParam<std::tuple<Reader, InputCase>> {};

TEST_P(InputPlace, IsRefusedAtOnceWithItsKindNamed)
{
    const auto& [reader, input] = GetParam();
    TempFolder folder;
    input.make(folder.path());
    if (HasFatalFailure()) return;
    const ProcessRun run = runProcess(reader.program, {"in"}, folder.path(), {}, 300);
    EXPECT_EQ(run.status, 2);
    std::vector<std::string> expected{"in: error: " + input.expectedError};
    expected.insert(expected.end(), reader.after.begin(), reader.after.end());
    if (reader.reportsOnStandardOutput) {
        EXPECT_EQ(run.out, expected.front() + "\n");
        EXPECT_EQ(run.err, std::vector<std::string>{});
    } else {
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, InputPlace,
                         ::testing::Combine(::testing::Values(importReader, exportReader, checkReader),
                                            ::testing::ValuesIn(inputCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace kvizor::testing
