// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What holds for every list: the import's dictionary checks clean, and the export of
// a dictionary imports back as the same entries. Over many lists from a seeded
// generator, so that a failure names the seed that makes it again.

#include "tests/import/import_fixture.h"
#include "tests/import/random_lists.h"
#include "tools/check/dictionary_check.h"
#include "tools/export/dictionary_export.h"

#include <gtest/gtest.h>

namespace kvizor::testing {
namespace {

constexpr unsigned lists = 600;

// The bytes as C escapes, to show a failing list.
std::string escaped(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            text += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        }
    }
    return text;
}

// The checker also warns about code page 1250 text whose bytes happen to form UTF-8
// ("ÚŽ" is DA 8E, and so U+068E); the words are what the list holds, so the import
// keeps them. Every other finding breaks the property.
bool breaksTheProperty(const check::Diagnostic& finding)
{
    if (finding.severity == check::Severity::note) return false;
    return !(finding.severity == check::Severity::warning && finding.message.starts_with("text looks like UTF-8"));
}

TEST(ImportProperty, WhatTheImportWritesChecksClean)
{
    std::size_t written = 0;
    for (unsigned seed = 1; seed <= lists; ++seed) {
        std::mt19937 random(seed);
        const std::string list = randomList(random, std::uniform_int_distribution<std::size_t>(0, 30)(random));
        TempFolder folder;
        folder.write("words", list);
        const ToolRun run = runImportIn(folder, {"-o", "slovnik.txt", "words"});
        const auto dictionary = folder.path() / "slovnik.txt";
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + escaped(list));
        ASSERT_TRUE(run.status >= 0 && run.status <= 2);
        if (run.status == 2) {
            EXPECT_FALSE(std::filesystem::exists(dictionary));
            continue;
        }
        ++written;
        for (const check::Diagnostic& finding : check::checkDictionary(dictionary.string()))
            EXPECT_FALSE(breaksTheProperty(finding))
                << check::formatDiagnostic("slovnik.txt", finding) << "\n" << escaped(readBytes(dictionary));
        if (::testing::Test::HasFailure()) return;
    }
    // The generator must give the property something to hold for.
    EXPECT_GT(written, lists / 2);
}

TEST(ExportProperty, AnExportImportsBackAsTheSameEntries)
{
    for (unsigned seed = 1; seed <= lists; ++seed) {
        std::mt19937 random(seed);
        const std::string dictionary =
            randomCleanDictionary(random, std::uniform_int_distribution<std::size_t>(1, 40)(random));
        TempFolder folder;
        folder.write("slovnik.txt", dictionary);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + escaped(dictionary));
        for (const check::Diagnostic& finding : check::checkDictionary((folder.path() / "slovnik.txt").string()))
            ASSERT_FALSE(breaksTheProperty(finding)) << check::formatDiagnostic("slovnik.txt", finding);

        const auto exported = exporting::exportDictionary((folder.path() / "slovnik.txt").string());
        EXPECT_TRUE(exported.findings.empty());
        folder.write("words.csv", exported.csv);
        const ToolRun run = runImportIn(folder, {"words.csv"});
        EXPECT_EQ(run.status, 0);
        ASSERT_EQ(run.out, dictionary) << escaped(exported.csv);
    }
}

}  // namespace
}  // namespace kvizor::testing
