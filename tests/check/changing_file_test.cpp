// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check reads a file with findings twice, the second time for their places and
// words (the survey of its bytes is the first open, the two readings the next). A
// file that is not the same at the second reading, whether its entries differ or end
// sooner or later, is reported as changed, last and as an error, with the advice to
// check it again: its findings may be missing their places.

#include "tests/check/check_case.h"
#include "tests/support/rewriting_access.h"

#include <string>
#include <vector>

namespace kvizor::check {
namespace {

using kvizor::testing::RewritingAccess;
using kvizor::testing::TempFolder;

struct ChangeCase {
    const char* name;
    std::string later;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class FileChangedBetweenReadings : public ::testing::TestWithParam<ChangeCase> {};

// "3" after "1" is a gap, so the check reads the file a second time.
const std::string first = "1 cat ma\xe8ka\n3 dog pes\n";

TEST_P(FileChangedBetweenReadings, IsReportedAsChanged)
{
    TempFolder folder;
    const auto path = folder.write("slovnik.txt", first).string();
    RewritingAccess access(GetParam().later, 3);
    const std::vector<Diagnostic> diagnostics = checkDictionary(path, access);
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_EQ(formatDiagnostic("slovnik.txt", diagnostics.back()),
              "slovnik.txt: error: the file changed while it was checked: check it again");
    EXPECT_EQ(exitStatus(diagnostics), 2);
}

INSTANTIATE_TEST_SUITE_P(Changes, FileChangedBetweenReadings,
                         ::testing::Values(ChangeCase{"renumbered", "1 cat ma\xe8ka\n2 dog pes\n"},
                                           ChangeCase{"shortened", "1 cat ma\xe8ka\n"},
                                           ChangeCase{"emptied", ""},
                                           ChangeCase{"lengthened", first + "4 fish ryba\n"}),
                         caseName);

// The same file at every reading gives its findings, and nothing of a change.
TEST(FileChangedBetweenReadings, NotWhenItStaysTheSame)
{
    TempFolder folder;
    const auto path = folder.write("slovnik.txt", first).string();
    RewritingAccess access(first, 3);
    for (const Diagnostic& diagnostic : checkDictionary(path, access))
        EXPECT_EQ(diagnostic.message.find("changed"), std::string::npos) << diagnostic.message;
}

// Entries out of order or never drawn are found in a last reading, entry by entry, and
// kept nowhere; "2" before "1" is both, and needs no second reading, so the survey,
// the first reading and the last are the three opens. A file that is not the same at
// the last reading is reported as changed too.
const std::string disordered = "2 cat ma\xe8ka\n1 dog pes\n";

class FileChangedBeforeTheLastReading : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FileChangedBeforeTheLastReading, IsReportedAsChanged)
{
    TempFolder folder;
    const auto path = folder.write("slovnik.txt", disordered).string();
    RewritingAccess access(GetParam().later, 3);
    const std::vector<Diagnostic> diagnostics = checkDictionary(path, access);
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_EQ(formatDiagnostic("slovnik.txt", diagnostics.back()),
              "slovnik.txt: error: the file changed while it was checked: check it again");
}

INSTANTIATE_TEST_SUITE_P(Changes, FileChangedBeforeTheLastReading,
                         ::testing::Values(ChangeCase{"renumbered", "3 cat ma\xe8ka\n1 dog pes\n"},
                                           ChangeCase{"shortened", "2 cat ma\xe8ka\n"},
                                           ChangeCase{"lengthened", disordered + "4 fish ryba\n"}),
                         caseName);

TEST(FileChangedBeforeTheLastReading, NotWhenItStaysTheSame)
{
    TempFolder folder;
    const auto path = folder.write("slovnik.txt", disordered).string();
    RewritingAccess access(disordered, 3);
    const std::vector<Diagnostic> diagnostics = checkDictionary(path, access);
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(formatDiagnostic("slovnik.txt", diagnostics[0]),
              "slovnik.txt:1:1: warning: number 2 is never drawn: the program draws 1 to 1, the number on the last entry");
}

}  // namespace
}  // namespace kvizor::check
