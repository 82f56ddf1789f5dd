// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list's folder made safe to edit: a dictionary an editor left unreadable to the quiz
// is brought back to code page 1250 and numbered 1 to N in a folder Kvizor made for a
// list, the edited version kept; one that cannot be brought back is left and refused;
// the person's own dictionaries are never changed, only said to need it.

#include "tools/launcher/folder_check.h"
#include "tests/support/temp_folder.h"

#include "tools/shared/dictionary_check.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using Outcome = kvizor::FolderMend::Outcome;

enum class Where { listFolder, userFolder, handMadeFolder, outside };

struct MendCase {
    const char* name;
    Where where;
    std::string edited;   // the dictionary as the editor left it
    Outcome outcome;
    std::string reason;   // a part of the reason said; empty for none
    std::string mended;   // the dictionary after; empty: as edited
};

std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FolderCheck : public testing::TestWithParam<MendCase> {};

TEST_P(FolderCheck, MendsOnlyKvizorsCopiesAndOnlyWhatAnEditorBroke)
{
    const MendCase& row = GetParam();
    kvizor::testing::TempFolder home;
    const fs::path user = home.path() / "Kvizor";
    fs::path folder;
    switch (row.where) {
    case Where::listFolder: folder = user / "zvierata"; break;
    case Where::userFolder: folder = user; break;
    case Where::handMadeFolder: folder = user / "moje"; break;
    case Where::outside: folder = home.path() / "school"; break;
    }
    fs::create_directories(folder);
    if (row.where == Where::listFolder) std::ofstream(folder / ".kvizor-list") << "/home/pupil/zvierata.csv\n";
    std::ofstream(folder / "slovnik.txt", std::ios::binary) << row.edited;

    const kvizor::FolderMend mend =
        kvizor::mendFolderDictionary(QString::fromStdString(folder.string()), QString::fromStdString(user.string()));

    EXPECT_EQ(int(mend.outcome), int(row.outcome));
    if (row.reason.empty()) EXPECT_TRUE(mend.reasons.isEmpty()) << mend.reasons.join("; ").toStdString();
    else EXPECT_TRUE(mend.reasons.join("; ").contains(QString::fromStdString(row.reason))) << mend.reasons.join("; ").toStdString();
    const std::string after = read(folder / "slovnik.txt");
    if (row.mended.empty()) {
        EXPECT_EQ(after, row.edited) << "changed";
        EXPECT_FALSE(fs::exists(folder / "slovnik.txt~"));
    } else {
        EXPECT_EQ(after, row.mended);
        EXPECT_EQ(read(folder / "slovnik.txt~"), row.edited) << "the edited version is not kept";
        EXPECT_EQ(kvizor::check::exitStatus(kvizor::check::checkDictionary((folder / "slovnik.txt").string())), 0);
    }
    // Nothing of the mend's own is left.
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        EXPECT_TRUE(name == "slovnik.txt" || name == "slovnik.txt~" || name == ".kvizor-list") << name;
    }
}

const std::string hedgehog = "1 cat ma\xe8ka\n2 hedgehog je\x9eko\n";

const MendCase mendCases[] = {
    {"clean", Where::listFolder, hedgehog, Outcome::clean, "", ""},
    {"saved_as_utf8", Where::listFolder, "1 cat mačka\n2 hedgehog ježko\n", Outcome::mended, "saved as UTF-8", hedgehog},
    {"byte_order_mark", Where::listFolder, "\xEF\xBB\xBF" "1 cat mačka\n2 hedgehog ježko\n", Outcome::mended,
     "byte-order mark", hedgehog},
    {"utf16", Where::listFolder, std::string("\xFF\xFE" "1\0 \0c\0a\0t\0 \0p\0e\0s\0\n\0", 22), Outcome::mended, "UTF-16",
     "1 cat pes\n"},
    {"mixed_line_ends", Where::listFolder, "1 cat ma\xe8ka\r\n2 hedgehog je\x9eko\n", Outcome::mended,
     "lines end in different ways", hedgehog},
    {"gap", Where::listFolder, "1 cat ma\xe8ka\n3 hedgehog je\x9eko\n", Outcome::mended, "numbers", hedgehog},
    {"repeat", Where::listFolder, "1 cat ma\xe8ka\n1 hedgehog je\x9eko\n", Outcome::mended, "numbers", hedgehog},
    {"out_of_order", Where::listFolder, "2 cat ma\xe8ka\n1 hedgehog je\x9eko\n", Outcome::mended, "numbers", hedgehog},
    {"nothing_left_to_ask", Where::listFolder, "1 mačka\n", Outcome::unusable, "saved as UTF-8", ""},
    {"the_kvizor_folders_own", Where::userFolder, "1 cat mačka\n", Outcome::personsOwn, "saved as UTF-8", ""},
    {"a_folder_the_person_made", Where::handMadeFolder, "1 cat ma\xe8ka\n3 dog pes\n", Outcome::personsOwn, "numbers", ""},
    {"outside_the_kvizor_folder", Where::outside, "1 cat mačka\n", Outcome::personsOwn, "saved as UTF-8", ""},
    {"outside_and_clean", Where::outside, hedgehog, Outcome::clean, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Dictionaries, FolderCheck, testing::ValuesIn(mendCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FolderCheckReadable, TellsWrongLettersFromNumbersOff)
{
    kvizor::testing::TempFolder home;
    const fs::path user = home.path() / "Kvizor";
    fs::create_directories(user);
    for (const auto& [dictionary, readable] : {std::pair{std::string("1 cat mačka\n"), false},
                                               std::pair{std::string("1 cat ma\xe8ka\n3 dog pes\n"), true}}) {
        std::ofstream(user / "slovnik.txt", std::ios::binary) << dictionary;
        const auto mend = kvizor::mendFolderDictionary(QString::fromStdString(user.string()), QString::fromStdString(user.string()));
        EXPECT_EQ(mend.readable, readable) << dictionary;
    }
}

}  // namespace
