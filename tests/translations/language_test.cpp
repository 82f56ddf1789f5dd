// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the tools speak, by the locale's variables, and the tools' texts
// with their changing parts put where a translation wants them.

#include "tools/shared/tool_text.h"
#include "tools/translations/translations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct LocaleCase {
    const char* name;
    std::optional<const char*> lcAll, lcMessages, lang;
    const char* language;  // "" for English
    std::optional<const char*> languageList = std::nullopt;  // LANGUAGE
};

class MessagesLanguage : public testing::TestWithParam<LocaleCase> {
protected:
    static void set(const char* variable, std::optional<const char*> value)
    {
        if (value) setenv(variable, *value, 1);
        else unsetenv(variable);
    }
};

TEST_P(MessagesLanguage, FollowsTheMessagesCategory)
{
    const auto& row = GetParam();
    set("LC_ALL", row.lcAll);
    set("LC_MESSAGES", row.lcMessages);
    set("LANG", row.lang);
    set("LANGUAGE", row.languageList);
    EXPECT_EQ(kvizor::messagesLanguage().toStdString(), row.language);
}

const LocaleCase localeCases[] = {
    {"slovak_lang", std::nullopt, std::nullopt, "sk_SK.UTF-8", "sk"},
    {"slovak_bare", std::nullopt, std::nullopt, "sk", "sk"},
    {"slovak_modifier", std::nullopt, std::nullopt, "sk_SK@euro", "sk"},
    {"english_lang", std::nullopt, std::nullopt, "en_GB.UTF-8", "en"},
    {"c_locale", std::nullopt, std::nullopt, "C.UTF-8", ""},
    {"posix_locale", std::nullopt, std::nullopt, "POSIX", ""},
    {"nothing_set", std::nullopt, std::nullopt, std::nullopt, ""},
    {"messages_over_lang", std::nullopt, "sk_SK.UTF-8", "en_US.UTF-8", "sk"},
    {"english_messages_over_slovak_lang", std::nullopt, "en_US.UTF-8", "sk_SK.UTF-8", "en"},
    {"lc_all_over_all", "C", "sk_SK.UTF-8", "sk_SK.UTF-8", ""},
    {"lc_all_slovak", "sk_SK.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "sk"},
    {"empty_lc_all_passed_over", "", std::nullopt, "sk_SK.UTF-8", "sk"},
    // LANGUAGE: the first language of the list that is spoken here, under any locale
    // but the plain C one (C, POSIX, nothing set), as GNU gettext reads it.
    {"language_list_over_lang", std::nullopt, std::nullopt, "en_US.UTF-8", "sk", "sk:en"},
    {"language_list_english_first", std::nullopt, std::nullopt, "sk_SK.UTF-8", "en", "en:sk"},
    {"language_list_with_territories", std::nullopt, std::nullopt, "en_US.UTF-8", "en", "en_GB:sk_SK"},
    {"language_list_unknown_passed_over", std::nullopt, std::nullopt, "en_US.UTF-8", "sk", "de:sk_SK"},
    {"language_list_of_none_spoken", std::nullopt, std::nullopt, "sk_SK.UTF-8", "sk", "de:fr"},
    {"language_list_with_empty_entries", std::nullopt, std::nullopt, "en_US.UTF-8", "sk", "::sk"},
    {"language_list_under_c_utf8", std::nullopt, std::nullopt, "C.UTF-8", "sk", "sk"},
    {"language_list_under_c_utf8_of_none_spoken", std::nullopt, std::nullopt, "C.UTF-8", "", "de"},
    {"language_list_under_lc_all_c_utf8", "C.UTF-8", std::nullopt, "en_US.UTF-8", "sk", "sk_SK:en"},
    {"language_list_under_plain_c", std::nullopt, std::nullopt, "C", "", "sk"},
    {"language_list_under_posix", std::nullopt, std::nullopt, "POSIX", "", "sk"},
    {"language_list_under_lc_all_c", "C", std::nullopt, "sk_SK.UTF-8", "", "sk"},
    {"language_list_with_nothing_set", std::nullopt, std::nullopt, std::nullopt, "", "sk"},
    {"language_list_over_lc_all", "en_US.UTF-8", std::nullopt, std::nullopt, "sk", "sk"},
};

INSTANTIATE_TEST_SUITE_P(Variables, MessagesLanguage, testing::ValuesIn(localeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ArgsCase {
    const char* name;
    const char* pattern;
    const char* expected;
};

class WithArgs : public testing::TestWithParam<ArgsCase> {};

TEST_P(WithArgs, PutsEachArgumentWhereItsNumberIs)
{
    EXPECT_EQ(kvizor::tools::withArgs(GetParam().pattern, {"cat", "4", "mačka"}), GetParam().expected);
}

const ArgsCase argsCases[] = {
    {"in_order", "%1 on line %2: %3", "cat on line 4: mačka"},
    {"moved", "na riadku %2: %3 (%1)", "na riadku 4: mačka (cat)"},
    {"twice", "%1 %1", "cat cat"},
    {"no_such_argument", "%4 stays", "%4 stays"},
    {"percent_sign", "100% of %1", "100% of cat"},
    {"percent_at_end", "%1 %", "cat %"},
    {"zero_is_no_argument", "%0 %1", "%0 cat"},
};

INSTANTIATE_TEST_SUITE_P(Patterns, WithArgs, testing::ValuesIn(argsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToolText, IsTheSourceWithoutATranslatorAndTheTranslationWithOne)
{
    EXPECT_EQ(kvizor::tools::toolText("kvizor-check", "one file only"), "one file only");
    kvizor::tools::setTranslator([](const char* context, const char* source) {
        return std::string(context) == "kvizor-check" && std::string(source) == "one file only" ? std::string("iba jeden súbor")
                                                                                              : std::string();
    });
    EXPECT_EQ(kvizor::tools::toolText("kvizor-check", "one file only"), "iba jeden súbor");
    EXPECT_EQ(kvizor::tools::toolText("kvizor-check", "not translated"), "not translated");
    kvizor::tools::setTranslator(nullptr);
}

}  // namespace
