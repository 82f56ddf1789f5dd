// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/language_names.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <iterator>

namespace kvizor::import {

namespace {

// The names people give the columns, in Slovak and English, lower case and without
// diacritics (a name is compared in that form: "Anglický", "ANGLICKY" and "anglický"
// are one).
constexpr std::u16string_view englishNames[]{
    u"english", u"en", u"eng", u"angl", u"angl.", u"anglicky", u"anglictina", u"aj", u"english word",
    u"anglicke slovo", u"anglicke slova", u"po anglicky", u"in english", u"word", u"words", u"slovo",
    u"slova", u"slovicko", u"slovicka", u"anglicky vyraz"};
constexpr std::u16string_view slovakNames[]{
    u"slovak", u"sk", u"slk", u"slo", u"slov.", u"slovensky", u"slovencina", u"sj", u"slovak word",
    u"slovenske slovo", u"slovenske slova", u"po slovensky", u"in slovak", u"preklad", u"preklady",
    u"translation", u"translations", u"vyznam", u"meaning", u"slovensky vyraz", u"slovensky preklad"};
// Other names a header row gives its columns: other languages, and the sides of a
// card. A first line of such names is a header that names no English or Slovak column.
constexpr std::u16string_view otherColumnNames[]{
    u"front", u"back", u"question", u"answer", u"otazka", u"odpoved", u"term", u"definition", u"definicia",
    u"language", u"jazyk", u"german", u"deutsch", u"nemcina", u"nemecky", u"french", u"francais",
    u"francuzstina", u"francuzsky", u"spanish", u"espanol", u"spanielcina", u"spanielsky", u"italian",
    u"italiano", u"taliancina", u"taliansky", u"russian", u"rustina", u"rusky", u"czech", u"cestina",
    u"cesky", u"polish", u"polstina", u"hungarian", u"madarcina", u"latin", u"latincina", u"note",
    u"poznamka", u"column"};

template <std::size_t N>
bool contains(const std::u16string_view (&names)[N], const QString& name)
{
    return std::any_of(std::begin(names), std::end(names), [&](std::u16string_view candidate) {
        return name == QStringView(candidate.data(), static_cast<qsizetype>(candidate.size()));
    });
}

// Lower case, without diacritics, without blanks around it or a colon after it.
QString folded(std::string_view utf8)
{
    const QString decomposed = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                                   .normalized(QString::NormalizationForm_D);
    QString name;
    for (const QChar c : decomposed)
        if (!c.isMark()) name += c.toLower();
    name = name.trimmed();
    if (name.endsWith(u':')) name.chop(1);
    return name.simplified();
}

}  // namespace

Language languageOfName(std::string_view utf8)
{
    // Header cells are short; anything long is a word, not a name.
    if (utf8.size() > 40) return Language::unknown;
    const QString name = folded(utf8);
    if (contains(englishNames, name)) return Language::english;
    if (contains(slovakNames, name)) return Language::slovak;
    return Language::unknown;
}

bool isColumnName(std::string_view utf8)
{
    if (utf8.size() > 40) return false;
    if (languageOfName(utf8) != Language::unknown) return true;
    QString name = folded(utf8);
    // "Column 1", "Stĺpec 2": a spreadsheet's own names.
    while (!name.isEmpty() && (name.back().isDigit() || name.back() == u' ')) name.chop(1);
    return contains(otherColumnNames, name) || name == u"stlpec";
}

Language languageOfLocale(std::string_view locale)
{
    const QString tag = QString::fromUtf8(locale.data(), static_cast<qsizetype>(locale.size())).trimmed().toLower();
    const QString language = tag.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    if (language == QLatin1String("en") || language == QLatin1String("eng")) return Language::english;
    if (language == QLatin1String("sk") || language == QLatin1String("slk") || language == QLatin1String("slo"))
        return Language::slovak;
    return Language::unknown;
}

}  // namespace kvizor::import
