// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a person's choices of how a list is read are kept in its folder: the text
// read back as it was written, a line not understood passed over, and a file that is
// not a small regular file not read at all.

#include "tests/support/temp_folder.h"
#include "tools/launcher/list_choices.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kvizor::testing {
namespace {

QString folderOf(const TempFolder& folder)
{
    return QString::fromStdString(folder.path().string());
}

ListChoices everyChoice()
{
    ListChoices choices;
    choices.encoding = "IBM852";
    choices.read.separator = " - ";
    choices.read.englishColumn = 2;
    choices.read.slovakColumn = 0;
    choices.read.header = false;
    choices.read.sheet = "Lekcia 3";
    choices.read.decoration = "bullet";
    return choices;
}

TEST(ListChoices, KeptAndReadBackAsTheyWere)
{
    const TempFolder folder;
    const ListChoices choices = everyChoice();
    ASSERT_EQ(keepListChoices(folderOf(folder), choices), QString());
    EXPECT_TRUE(readListChoices(folderOf(folder)) == choices);

    // Every separator of the table comes back as itself, tab and blanks and all.
    for (const char* separator : {"\t", ";", ",", " = ", " \u2013 ", "  ", "|", " ", " / "}) {
        ListChoices one;
        one.read.separator = separator;
        ASSERT_EQ(keepListChoices(folderOf(folder), one), QString());
        EXPECT_EQ(readListChoices(folderOf(folder)).read.separator, std::optional<std::string>(separator))
            << "separator \"" << separator << "\"";
    }

    // Choices all left to the import leave no file behind.
    ASSERT_EQ(keepListChoices(folderOf(folder), ListChoices{}), QString());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / ".kvizor-choices"));
}

struct TextCase {
    const char* name;
    const char* text;
    ListChoices expected;
};

ListChoices with(void (*change)(ListChoices&))
{
    ListChoices choices;
    change(choices);
    return choices;
}

class ChoicesText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ChoicesText, IsReadForWhatItSays)
{
    EXPECT_TRUE(choicesFromText(GetParam().text) == GetParam().expected)
        << "got: " << choicesText(choicesFromText(GetParam().text)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChoicesText,
    ::testing::Values(
        TextCase{"empty", "", {}},
        TextCase{"comments_only", "# separator=;\n#columns=1,2\n", {}},
        TextCase{"crlf_lines", "separator=semicolon\r\nheader=no\r\n",
                 with([](ListChoices& c) {
                     c.read.separator = ";";
                     c.read.header = false;
                 })},
        TextCase{"unknown_keys_passed_over", "colour=blue\nseparator=tab\nswap\n",
                 with([](ListChoices& c) { c.read.separator = "\t"; })},
        TextCase{"unknown_encoding", "encoding=klingon-8\n", {}},
        TextCase{"encoding_with_a_control", "encoding=UTF-8\x01\n", {}},
        TextCase{"unnamed_separator", "separator=slash\n", {}},
        TextCase{"same_column_twice", "columns=2,2\n", {}},
        TextCase{"column_zero", "columns=0,1\n", {}},
        TextCase{"one_column", "columns=3\n", {}},
        TextCase{"column_beyond_any_sheet", "columns=1,99999999999\n", {}},
        TextCase{"columns_from_one", "columns=2,1\n",
                 with([](ListChoices& c) {
                     c.read.englishColumn = 1;
                     c.read.slovakColumn = 0;
                 })},
        TextCase{"order_beside_columns_is_the_columns'", "order=slovak-first\ncolumns=1,2\n",
                 with([](ListChoices& c) {
                     c.read.englishColumn = 0;
                     c.read.slovakColumn = 1;
                 })},
        TextCase{"order_alone", "order=slovak-first\n",
                 with([](ListChoices& c) { c.read.columnOrder = import::ColumnOrder::slovakFirst; })},
        TextCase{"header_neither_yes_nor_no", "header=maybe\n", {}},
        TextCase{"unknown_decoration", "decoration=confetti\n", {}},
        TextCase{"no_decoration", "decoration=none\n", with([](ListChoices& c) { c.read.decoration = "none"; })},
        TextCase{"sheet_named_with_blanks", "sheet=Lekcia 3 \n",
                 with([](ListChoices& c) { c.read.sheet = "Lekcia 3 "; })},
        TextCase{"the_last_line_holds", "separator=comma\nseparator=tab\n",
                 with([](ListChoices& c) { c.read.separator = "\t"; })}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

struct FileCase {
    const char* name;
    void (*make)(const std::filesystem::path& choices);
};

class ChoicesFile : public ::testing::TestWithParam<FileCase> {};

// Nothing is read from what is not a small regular file, and nothing waits or fills
// the memory on the way.
TEST_P(ChoicesFile, OfAnotherKindIsNotRead)
{
    const TempFolder folder;
    GetParam().make(folder.path() / ".kvizor-choices");
    EXPECT_TRUE(leftToTheImport(readListChoices(folderOf(folder))));
}

void writeText(const std::filesystem::path& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChoicesFile,
    ::testing::Values(
        FileCase{"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        FileCase{"link_to_a_fifo",
                 [](const std::filesystem::path& p) {
                     const auto fifo = p.parent_path() / "fifo";
                     ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                     std::filesystem::create_symlink(fifo, p);
                 }},
        FileCase{"link_to_dev_zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        FileCase{"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        FileCase{"socket",
                 [](const std::filesystem::path& p) {
                     const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                     sockaddr_un address{};
                     address.sun_family = AF_UNIX;
                     // A deep TMPDIR gives a path longer than a socket's: bound by a short name from its folder.
                     const auto previous = std::filesystem::current_path();
                     std::filesystem::current_path(p.parent_path());
                     std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.filename().c_str());
                     ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                     std::filesystem::current_path(previous);
                     ::close(fd);
                 }},
        FileCase{"larger_than_choices_are",
                 [](const std::filesystem::path& p) { writeText(p, "separator=tab\n" + std::string(8192, '#') + "\n"); }}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvizor::testing
