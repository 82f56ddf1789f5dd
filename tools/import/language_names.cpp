// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/language_names.h"

#include <QString>

#include <array>

namespace kvizor::import {

namespace {

// Tells English from Slovak, either by a column's name or by a locale. Both functions trim and
// lower-case their text first. languageOfName then looks for the whole name in these lists, whose
// entries must therefore be lower case, while languageOfLocale compares only the language part of
// the tag. Text that fits neither language gives unknown, which the header check of pair lists
// takes as a cell that names no column.
constexpr std::array<std::u16string_view, 8> englishNames{
    u"english", u"en", u"eng", u"anglicky", u"angličtina", u"anglictina", u"angl.", u"english word"};
constexpr std::array<std::u16string_view, 9> slovakNames{
    u"slovak", u"sk", u"slk", u"slo", u"slovensky", u"slovenčina", u"slovencina", u"slov.", u"slovak word"};

template <std::size_t N>
bool contains(const std::array<std::u16string_view, N>& names, const QString& name)
{
    for (const std::u16string_view candidate : names)
        if (name == QStringView(candidate.data(), static_cast<qsizetype>(candidate.size()))) return true;
    return false;
}

}  // namespace

Language languageOfName(std::string_view utf8)
{
    // Header cells are short; anything long is a word, not a name.
    if (utf8.size() > 40) return Language::unknown;
    const QString name = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).trimmed().toLower();
    if (contains(englishNames, name)) return Language::english;
    if (contains(slovakNames, name)) return Language::slovak;
    return Language::unknown;
}

Language languageOfLocale(std::string_view locale)
{
    const QString tag = QString::fromUtf8(locale.data(), static_cast<qsizetype>(locale.size())).trimmed().toLower();
    // Cuts at the first underscore, then at the first hyphen: "en_GB" and "en-US" both leave "en",
    // and a tag with neither passes unchanged.
    const QString language = tag.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    if (language == QLatin1String("en") || language == QLatin1String("eng")) return Language::english;
    if (language == QLatin1String("sk") || language == QLatin1String("slk") || language == QLatin1String("slo"))
        return Language::slovak;
    return Language::unknown;
}

}  // namespace kvizor::import
