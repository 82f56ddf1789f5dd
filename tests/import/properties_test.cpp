// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What holds for every list: the import's dictionary checks clean, and the export of
// a dictionary imports back as the same entries. Over many lists from a seeded
// generator, so that a failure names the seed that makes it again.

#include "tests/import/import_fixture.h"
#include "tests/import/random_lists.h"
#include "tools/shared/dictionary_check.h"
#include "tools/export/dictionary_export.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>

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

// Whether the whole dictionary, read as UTF-8 by Qt's decoder, is well-formed and more
// than ASCII. Code page 1250 text can be that only when every one of its letters above
// ASCII pairs up ("\xDA\x8E" for "ÚŽ" and nothing else): such bytes are UTF-8 text as
// much as code page 1250, and the checker rightly says so. It is the one case the
// import cannot avoid, since the words are what the list holds.
bool readsAsUtf8Throughout(const std::string& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError() && std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
}

// Nothing but the count, save the UTF-8 warning on a dictionary that is UTF-8 throughout.
bool breaksTheProperty(const check::Diagnostic& finding, const std::string& dictionary)
{
    if (finding.severity == check::Severity::note) return false;
    return !(finding.severity == check::Severity::warning && finding.message.starts_with("text looks like UTF-8") &&
             readsAsUtf8Throughout(dictionary));
}

// Slovak words whose code page 1250 bytes form UTF-8 sequences ("ÚŽ" DA 8E, "čšť"
// E8 9A 9D), in UTF-8 lists: the dictionary checks with exit status 0, unless nothing
// else in it gives the code page away.
struct PairingCase {
    const char* name;
    std::string list;
    int checkStatus;
};

void PrintTo(const PairingCase& c, std::ostream* out) { *out << c.name; }

class WordsThatPairAsUtf8 : public ::testing::TestWithParam<PairingCase> {};

TEST_P(WordsThatPairAsUtf8, CheckAsTheirWholeDictionaryReads)
{
    TempFolder folder;
    folder.write("words", GetParam().list);
    const ToolRun run = runImportIn(folder, {"-o", "slovnik.txt", "words"});
    ASSERT_EQ(run.status, 0) << (run.err.empty() ? "" : run.err.back());
    const auto dictionary = folder.path() / "slovnik.txt";
    EXPECT_EQ(check::exitStatus(check::checkDictionary(dictionary.string())), GetParam().checkStatus)
        << escaped(readBytes(dictionary));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WordsThatPairAsUtf8,
    ::testing::Values(PairingCase{"uzasny", "great;ÚŽASNÝ\n", 0},
                      PairingCase{"cst_among_slovak_words", "x;čšť\ncat;mačka\nnice;pekný\n", 0},
                      PairingCase{"uz_beside_a_word_that_does_not_pair", "a;ÚŽ\ncat;mačka\n", 0},
                      // Bytes that are UTF-8 throughout, and the checker says so.
                      PairingCase{"cst_alone", "x;čšť\ndog;pes\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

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
        const std::string bytes = readBytes(dictionary);
        for (const check::Diagnostic& finding : check::checkDictionary(dictionary.string()))
            EXPECT_FALSE(breaksTheProperty(finding, bytes))
                << check::formatDiagnostic("slovnik.txt", finding) << "\n" << escaped(bytes);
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
            ASSERT_FALSE(breaksTheProperty(finding, dictionary)) << check::formatDiagnostic("slovnik.txt", finding);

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
