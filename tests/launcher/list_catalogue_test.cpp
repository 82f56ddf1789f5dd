// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lists the chooser shows: which folders of the Kvizor folder are lists, in which
// order (practised last first, then the newest), with their number of pairs, their
// names and the person's own files they came from; and when each was last practised,
// as the launcher notes it in the state folder of the test's own.

#include "tools/launcher/list_catalogue.h"
#include "tools/launcher/opened_lists.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ListCatalogue : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("HOME", (home_.path()).c_str(), 1);
        setenv("XDG_STATE_HOME", (home_.path() / "state").c_str(), 1);
        fs::create_directories(user_);
        sample_ = home_.write("sample.txt", "1 cat ma\xe8ka\n2 dog pes\n");
    }

    // A list's folder with its dictionary, and the mark naming `original` when given.
    fs::path list(const std::string& name, const std::string& dictionary, const std::string& original = {})
    {
        const fs::path folder = user_ / name;
        fs::create_directories(folder);
        writeFile(folder / "slovnik.txt", dictionary);
        if (!original.empty()) writeFile(folder / ".kvizor-list", original + "\n");
        return folder;
    }
    static void writeFile(const fs::path& path, const std::string& bytes)
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    // The dictionary's time, so that lists never practised have an order.
    static void age(const fs::path& folder, int minutes)
    {
        fs::last_write_time(folder / "slovnik.txt", fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> shown;
        for (const kvizor::ListEntry& entry : catalogue()) shown.push_back(entry.name.toStdString());
        return shown;
    }
    std::vector<kvizor::ListEntry> catalogue() const
    {
        return kvizor::catalogueLists(QString::fromStdString(user_.string()), QString::fromStdString(sample_.string()));
    }

    kvizor::testing::TempFolder home_;
    fs::path user_ = home_.path() / "Documents" / "Kvizor";
    fs::path sample_;
};

TEST_F(ListCatalogue, PractisedLastComesFirstThenTheNewest)
{
    age(list("zvierata", "1 cat ma\xe8ka\n"), 30);
    age(list("farby", "1 red \xe8" "erven\xe1\n"), 20);
    age(list("ovocie", "1 apple jablko\n"), 10);
    writeFile(user_ / "slovnik.txt", "1 cat ma\xe8ka\n2 dog pes\n");
    age(user_, 40);
    // Never practised: the newest dictionary first.
    EXPECT_EQ(names(), (std::vector<std::string>{"ovocie", "farby", "zvierata", "Sample words"}));

    kvizor::noteOpened(QString::fromStdString((user_ / "zvierata").string()));
    EXPECT_EQ(names(), (std::vector<std::string>{"zvierata", "ovocie", "farby", "Sample words"}));
    kvizor::noteOpened(QString::fromStdString(user_.string()));
    EXPECT_EQ(names(), (std::vector<std::string>{"Sample words", "zvierata", "ovocie", "farby"}));
    kvizor::noteOpened(QString::fromStdString((user_ / "farby").string()));
    EXPECT_EQ(names(), (std::vector<std::string>{"farby", "Sample words", "zvierata", "ovocie"}));

    const auto first = catalogue().front();
    ASSERT_TRUE(first.lastOpened.has_value());
    EXPECT_LE(first.lastOpened->secsTo(QDateTime::currentDateTimeUtc()), 60);
    EXPECT_FALSE(catalogue().back().lastOpened.has_value());
}

TEST_F(ListCatalogue, OnlyFoldersWithADictionaryAreLists)
{
    list("zvierata", "1 cat ma\xe8ka\n");
    fs::create_directories(user_ / "empty");
    fs::create_directories(user_ / ".kvizor-folder-abc123");
    writeFile(user_ / ".kvizor-folder-abc123" / "slovnik.txt", "1 half made\n");
    fs::create_directories(user_ / "not a file" / "slovnik.txt");
    fs::create_directory_symlink(user_ / "zvierata", user_ / "link");
    writeFile(user_ / "notes.txt", "1 cat ma\xe8ka\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"zvierata"}));
}

TEST_F(ListCatalogue, TellsTheSampleFromTheFoldersOwnList)
{
    writeFile(user_ / "slovnik.txt", "1 cat ma\xe8ka\n2 dog pes\n");
    auto own = catalogue().front();
    EXPECT_EQ(own.kind, kvizor::ListKind::userFolder);
    EXPECT_TRUE(own.isSample);
    EXPECT_EQ(own.name.toStdString(), "Sample words");
    // The folder's own slovnik.txt is the person's to edit.
    EXPECT_EQ(own.original.toStdString(), (user_ / "slovnik.txt").string());

    writeFile(user_ / "slovnik.txt", "1 cat ma\xe8ka\n2 dog pes\n3 bird vt\xe1k\n");
    own = catalogue().front();
    EXPECT_FALSE(own.isSample);
    EXPECT_EQ(own.name.toStdString(), "My words (the Kvizor folder's list)");
}

struct PairsCase {
    const char* name;
    const char* dictionary;
    qsizetype pairs;
};

class ListPairs : public ListCatalogue, public testing::WithParamInterface<PairsCase> {};

TEST_P(ListPairs, CountsThePairsTheQuizCanAsk)
{
    list("words", GetParam().dictionary);
    ASSERT_EQ(catalogue().size(), 1u);
    EXPECT_EQ(catalogue().front().pairs, GetParam().pairs);
}

const PairsCase pairsCases[] = {
    {"three", "1 cat ma\xe8ka\n2 dog pes\n3 ice cream zmrzlina\n", 3},
    {"crlf_and_blank_lines", "1 cat ma\xe8ka\r\n\r\n2 dog pes\r\n", 2},
    {"entry_without_second_word", "1 cat ma\xe8ka\n2 nothing\n", 1},
    {"empty", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Dictionaries, ListPairs, testing::ValuesIn(pairsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListCatalogue, NamesThePersonsOwnFileFromTheFoldersMark)
{
    list("zvierata", "1 cat ma\xe8ka\n", "/home/pupil/School/zvierata.csv");
    list("handmade", "1 cat ma\xe8ka\n");
    list("odd mark", "1 cat ma\xe8ka\n", "relative/path.csv");
    for (const kvizor::ListEntry& entry : catalogue()) {
        if (entry.name == QStringLiteral("zvierata")) EXPECT_EQ(entry.original.toStdString(), "/home/pupil/School/zvierata.csv");
        else EXPECT_TRUE(entry.original.isEmpty()) << entry.name.toStdString();
        EXPECT_EQ(entry.kind, kvizor::ListKind::listFolder);
    }
}

TEST_F(ListCatalogue, AFolderForgottenOrGoneIsNoLongerPractised)
{
    const fs::path zvierata = list("zvierata", "1 cat ma\xe8ka\n");
    const fs::path farby = list("farby", "1 red \xe8" "erven\xe1\n");
    kvizor::noteOpened(QString::fromStdString(zvierata.string()));
    kvizor::noteOpened(QString::fromStdString(farby.string()));
    kvizor::OpenedLists::forget(QString::fromStdString(farby.string()));
    EXPECT_FALSE(kvizor::OpenedLists().lastOpened(QString::fromStdString(farby.string())).has_value());
    EXPECT_TRUE(kvizor::OpenedLists().lastOpened(QString::fromStdString(zvierata.string())).has_value());

    // A folder removed outside Kvizor goes from the state at the next noting.
    fs::remove_all(zvierata);
    kvizor::noteOpened(QString::fromStdString(farby.string()));
    EXPECT_FALSE(kvizor::OpenedLists().lastOpened(QString::fromStdString(zvierata.string())).has_value());
}

TEST_F(ListCatalogue, ABrokenStateFileIsNoOrder)
{
    list("zvierata", "1 cat ma\xe8ka\n");
    fs::create_directories(home_.path() / "state" / "kvizor");
    writeFile(home_.path() / "state" / "kvizor" / "opened-lists.json", "{not json");
    EXPECT_EQ(names(), (std::vector<std::string>{"zvierata"}));
    EXPECT_FALSE(catalogue().front().lastOpened.has_value());
    // Noting again mends it.
    kvizor::noteOpened(QString::fromStdString((user_ / "zvierata").string()));
    EXPECT_TRUE(catalogue().front().lastOpened.has_value());
}

}  // namespace
