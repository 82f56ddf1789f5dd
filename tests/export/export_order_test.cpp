// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvizor-export writes each finding as it is found and keeps none of those about the
// entries' texts and the order of their numbers: it finds them again at a last reading
// and writes them among the few it keeps. The report is still what keeping them all and
// sorting them by place gives, whatever the dictionary, and after a failed read too.

#include "tests/import/import_fixture.h"
#include "tests/import/random_lists.h"
#include "tests/support/rewriting_access.h"
#include "tools/export/dictionary_export.h"
#include "tools/shared/entry_reading.h"
#include "tools/shared/entry_text_check.h"
#include "tools/shared/message_text.h"
#include "tools/shared/numbering_check.h"
#include "tools/shared/tool_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace kvizor::testing {
namespace {

using check::Diagnostic;
using check::Severity;

// The report by its definition: every finding kept, those about the file as a whole
// and those at a place stably sorted by place; after a failed read, the findings of
// the entries before it as found, then the failure.
std::vector<Diagnostic> keptAndSorted(const std::string& path, FileAccess& access)
{
    std::vector<Diagnostic> findings;
    check::NumberingCheck numbering;
    bool everyNumberValid = true;
    const auto failure = check::readEntries(path, access, [&](const Entry& entry) {
        if (entry.number) {
            check::checkEntryText(entry.lineText, {entry.line, entry.column + entry.numberRunLength}, findings);
            numbering.add(*entry.number, entry.line, entry.column);
            return;
        }
        everyNumberValid = false;
        findings.push_back({Severity::warning, entry.line, entry.column,
                            tools::withArgs(tools::toolText("kvizor-export",
                                                            "invalid number %1: the program fails on this file with "
                                                            "\"Invalid numeric input\"; the entry is exported all the "
                                                            "same"),
                                            {check::quotedWord(entry.numberRunText())})});
    });
    if (failure) {
        findings.push_back({Severity::error, 0, 0, "cannot read: " + std::string(failure->what())});
        return findings;
    }
    numbering.analyse(everyNumberValid);
    std::size_t index = 0;
    if (numbering.needsSecondReading())
        check::readEntries(path, access, [&](const Entry& entry) {
            if (entry.number) numbering.revisit(index++, *entry.number, entry.line, entry.column, entry.lineText);
        });
    numbering.finish(findings);
    index = 0;
    if (numbering.hasOrderFindings())
        check::readEntries(path, access, [&](const Entry& entry) {
            if (entry.number) numbering.orderFindingsAt(index++, *entry.number, entry.line, entry.column, findings);
        });
    std::stable_sort(findings.begin(), findings.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return findings;
}

std::vector<std::string> shown(const std::vector<Diagnostic>& findings)
{
    std::vector<std::string> lines;
    for (const Diagnostic& finding : findings) lines.push_back(check::formatDiagnostic("slovnik.txt", finding));
    return lines;
}

TEST(ExportOrder, IsThatOfEveryFindingKeptAndSortedByPlace)
{
    std::size_t findings = 0;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        std::mt19937 random(seed);
        const std::string dictionary =
            randomDictionary(random, std::uniform_int_distribution<std::size_t>(0, 60)(random));
        TempFolder folder;
        const std::string path = folder.write("slovnik.txt", dictionary).string();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<std::string> expected = shown(keptAndSorted(path, posixFileAccess()));
        ASSERT_EQ(shown(exporting::exportDictionary(path).findings), expected);
        findings += expected.size();
    }
    // The dictionaries must give the order something to hold for.
    EXPECT_GT(findings, 5000u);
}

// Reads at most `chunk` bytes at a time; at the open numbered `failingOpen` (from 1),
// the read after `goodReads` reads fails, or else the close does.
class FailingAccess final : public FileAccess {
public:
    FailingAccess(int failingOpen, int goodReads, std::size_t chunk)
        : failingOpen_(failingOpen), goodReads_(goodReads), chunk_(chunk)
    {
    }

    int openForReading(const char* path) override
    {
        reads_ = 0;
        failing_ = ++opens_ == failingOpen_;
        return posixFileAccess().openForReading(path);
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override
    {
        if (failing_ && goodReads_ >= 0 && reads_++ == goodReads_) {
            errno = EIO;
            return -1;
        }
        return posixFileAccess().read(fd, buffer, std::min(size, chunk_));
    }
    int close(int fd) override
    {
        const int result = posixFileAccess().close(fd);
        if (!failing_ || goodReads_ >= 0) return result;
        errno = EIO;
        return -1;
    }

private:
    int failingOpen_;
    int goodReads_;  // below 0: the close fails
    std::size_t chunk_;
    int opens_ = 0;
    int reads_ = 0;
    bool failing_ = false;
};

struct FailureCase {
    const char* name;
    int goodReads;
    std::vector<std::string> expected;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ExportFailure : public ::testing::TestWithParam<FailureCase> {};

// A failed first reading writes nothing but the findings of the entries before it, in
// the order found, and the failure.
TEST_P(ExportFailure, GivesTheFindingsOfTheEntriesReadBeforeIt)
{
    TempFolder folder;
    const std::string path = folder.write("slovnik.txt", "1 tree\n2  a b \n4 bush\n").string();
    FailingAccess reference(1, GetParam().goodReads, 8);
    EXPECT_EQ(shown(keptAndSorted(path, reference)), GetParam().expected);
    FailingAccess access(1, GetParam().goodReads, 8);
    const auto exported = exporting::exportDictionary(path, access);
    EXPECT_EQ(exported.csv, "");
    EXPECT_EQ(shown(exported.findings), GetParam().expected);
}

const std::string noBlank = "slovnik.txt:1:3: warning: no blank splits \"tree\" into two parts: the second part is empty";
const std::string ioError = "slovnik.txt: error: cannot read: I/O error 5";

INSTANTIATE_TEST_SUITE_P(
    Failures, ExportFailure,
    ::testing::Values(FailureCase{"AtTheFirstRead", 0, {ioError}},
                      FailureCase{"AfterTheFirstEntry", 1, {noBlank, ioError}},
                      // The blank at the end found before the one at the start.
                      FailureCase{"AtTheClose",
                                  -1,
                                  {noBlank,
                                   "slovnik.txt:2:7: warning: the line ends with a blank: the second part is empty, "
                                   "the first is \" a b\"",
                                   "slovnik.txt:2:3: warning: the first part \" a b\" begins with a blank, which an "
                                   "answer must repeat",
                                   "slovnik.txt:3:3: warning: no blank splits \"bush\" into two parts: the second part "
                                   "is empty",
                                   ioError}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file seen to have changed at the second reading, before any finding is written,
// is said to have changed first, after the findings whose places that reading did not
// reach: those are about the file as a whole now.
TEST(ExportOrder, AChangeSeenAtTheSecondReadingIsSaidFirst)
{
    TempFolder folder;
    // The gap before "3" asks for the second reading, which finds "3" gone.
    const std::string path = folder.write("slovnik.txt", cp1250("1 cat mačka\n3 dog pes\n")).string();
    RewritingAccess access(cp1250("1 cat mačka\n"), 2);
    const auto exported = exporting::exportDictionary(path, access);
    EXPECT_EQ(shown(exported.findings),
              (std::vector<std::string>{
                  "slovnik.txt: warning: no entry is numbered 2: drawing one asks an empty question",
                  "slovnik.txt: warning: the file changed while it was exported: export it again"}));
}

// A file seen to have changed only at the last reading, when the findings before the
// place of the change are written already, is said to have changed last.
TEST(ExportOrder, AChangeSeenAtTheLastReadingIsSaidLast)
{
    TempFolder folder;
    // "2" before "1" is never drawn and needs no second reading: the last is the second open.
    const std::string path = folder.write("slovnik.txt", cp1250("2 cat mačka\n1 tree\n")).string();
    RewritingAccess access(cp1250("2 cat mačka\n3 tree\n"), 2);
    const auto exported = exporting::exportDictionary(path, access);
    EXPECT_EQ(shown(exported.findings),
              (std::vector<std::string>{
                  "slovnik.txt:1:1: warning: number 2 is never drawn: the program draws 1 to 1, the number on the "
                  "last entry",
                  "slovnik.txt: warning: the file changed while it was exported: export it again"}));
}

}  // namespace
}  // namespace kvizor::testing
