// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// user-dirs.dirs read as xdg-user-dir reads it, by sourcing it in the shell: the
// documents folder for each way of writing its line.

#include "tools/user_folder/user_dirs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct UserDirsCase {
    const char* name;
    const char* contents;
    std::optional<std::string> documents;  // none: the file names no folder
};

class UserDirs : public testing::TestWithParam<UserDirsCase> {};

TEST_P(UserDirs, NameTheDocumentsFolderAsTheShellWould)
{
    const auto& row = GetParam();
    const auto found = kvizor::documentsFolderFromUserDirs(QByteArray(row.contents), QStringLiteral("/home/ucitel"));
    if (row.documents)
        EXPECT_EQ(found.value_or(QStringLiteral("(none)")).toStdString(), *row.documents);
    else
        EXPECT_FALSE(found) << found->toStdString();
}

const UserDirsCase userDirsCases[] = {
    {"home_relative", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n", "/home/ucitel/Dokumenty"},
    {"absolute", "XDG_DOCUMENTS_DIR=\"/srv/skola\"\n", "/srv/skola"},
    {"escaped_dollar", "XDG_DOCUMENTS_DIR=\"$HOME/Moje \\$dok\"\n", "/home/ucitel/Moje $dok"},
    {"escaped_quote_and_backslash", "XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\\\\c\"\n", "/home/ucitel/a\"b\\c"},
    {"escaped_backtick", "XDG_DOCUMENTS_DIR=\"$HOME/a\\`b\"\n", "/home/ucitel/a`b"},
    {"other_backslash_kept_in_quotes", "XDG_DOCUMENTS_DIR=\"$HOME/a\\b\"\n", "/home/ucitel/a\\b"},
    {"single_quotes_as_they_are", "XDG_DOCUMENTS_DIR='/srv/$HOME\\x'\n", "/srv/$HOME\\x"},
    {"unquoted_escaped_blank", "XDG_DOCUMENTS_DIR=$HOME/Moje\\ dokumenty\n", "/home/ucitel/Moje dokumenty"},
    {"comment_after_value", "XDG_DOCUMENTS_DIR=\"$HOME/Doc\" # mine\n", "/home/ucitel/Doc"},
    {"utf8_name", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty školy\"\n", "/home/ucitel/Dokumenty školy"},
    {"last_assignment_wins", "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "/home/ucitel/B"},
    {"indented", "  XDG_DOCUMENTS_DIR=\"$HOME/Doc\"\n", "/home/ucitel/Doc"},
    {"no_line_end", "XDG_DOCUMENTS_DIR=\"$HOME/Doc\"", "/home/ucitel/Doc"},
    {"among_others", "XDG_DESKTOP_DIR=\"$HOME/Plocha\"\nXDG_DOCUMENTS_DIR=\"$HOME/Doc\"\nXDG_MUSIC_DIR=\"$HOME/Hudba\"\n",
     "/home/ucitel/Doc"},
    {"empty_is_unset", "XDG_DOCUMENTS_DIR=\"\"\n", std::nullopt},
    {"empty_unquoted_is_unset", "XDG_DOCUMENTS_DIR=\n", std::nullopt},
    {"relative_names_no_place", "XDG_DOCUMENTS_DIR=\"Doc\"\n", std::nullopt},
    {"commented_out", "# XDG_DOCUMENTS_DIR=\"$HOME/Doc\"\n", std::nullopt},
    {"another_folder_only", "XDG_DOWNLOAD_DIR=\"$HOME/Stiahnute\"\n", std::nullopt},
    {"open_quote", "XDG_DOCUMENTS_DIR=\"$HOME/Doc\n", std::nullopt},
    {"longer_name_than_home", "XDG_DOCUMENTS_DIR=\"$HOMEx/d\"\n", "/d"},
    {"longer_name_than_home_unquoted", "XDG_DOCUMENTS_DIR=$HOME_2/d\n", "/d"},
    {"home_in_braces", "XDG_DOCUMENTS_DIR=\"${HOME}/d\"\n", "/home/ucitel/d"},
    {"home_in_braces_before_letters", "XDG_DOCUMENTS_DIR=${HOME}x\n", "/home/ucitelx"},
    {"unset_variable_is_empty", "XDG_DOCUMENTS_DIR=\"$KVIZOR_NEVER_SET_VARIABLE/d\"\n", "/d"},
    {"dollar_before_no_name", "XDG_DOCUMENTS_DIR=\"/srv/$/d\"\n", "/srv/$/d"},
    {"braces_left_open", "XDG_DOCUMENTS_DIR=\"${HOME/d\"\n", std::nullopt},
    {"similar_name", "MY_XDG_DOCUMENTS_DIR=\"$HOME/Doc\"\n", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Lines, UserDirs, testing::ValuesIn(userDirsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
