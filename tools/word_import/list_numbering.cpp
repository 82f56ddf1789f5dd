// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/list_numbering.h"

#include <algorithm>
#include <utility>

namespace kvizor::import {

NumberFormat numberFormatNamed(QStringView name)
{
    if (name == QLatin1String("decimal") || name == QLatin1String("1") || name == QLatin1String("decimalZero"))
        return NumberFormat::decimal;
    if (name == QLatin1String("lowerLetter") || name == QLatin1String("a")) return NumberFormat::lowerLetter;
    if (name == QLatin1String("upperLetter") || name == QLatin1String("A")) return NumberFormat::upperLetter;
    if (name == QLatin1String("lowerRoman") || name == QLatin1String("i")) return NumberFormat::lowerRoman;
    if (name == QLatin1String("upperRoman") || name == QLatin1String("I")) return NumberFormat::upperRoman;
    if (name == QLatin1String("bullet")) return NumberFormat::bullet;
    if (name == QLatin1String("none") || name.isEmpty()) return NumberFormat::none;
    return NumberFormat::decimal;
}

namespace {

QString roman(std::uint64_t value)
{
    if (value == 0 || value >= 4000) return QString::number(value);
    static const std::pair<std::uint64_t, const char*> digits[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString text;
    for (const auto& [amount, letters] : digits)
        while (value >= amount) text += QLatin1String(letters), value -= amount;
    return text;
}

// a .. z, aa .. zz, aaa: how both office suites count past z.
QString letters(std::uint64_t value)
{
    if (value == 0) return QString::number(value);
    const auto times = static_cast<qsizetype>(std::min<std::uint64_t>((value - 1) / 26 + 1, 64));
    return QString(times, QChar(u'a' + static_cast<char16_t>((value - 1) % 26)));
}

}  // namespace

QString formattedNumber(std::uint64_t value, NumberFormat format)
{
    switch (format) {
    case NumberFormat::decimal: return QString::number(value);
    case NumberFormat::lowerLetter: return letters(value);
    case NumberFormat::upperLetter: return letters(value).toUpper();
    case NumberFormat::lowerRoman: return roman(value);
    case NumberFormat::upperRoman: return roman(value).toUpper();
    case NumberFormat::bullet:
    case NumberFormat::none: break;
    }
    return {};
}

QString shownBullet(const QString& bullet)
{
    if (bullet.size() != 1) return bullet;
    switch (bullet.front().unicode()) {
    case 0xF0B7: return QString(u'\u2022');  // Symbol's bullet
    case 0xF0A7: return QString(u'\u25AA');  // Wingdings' small square
    case 0xF076: return QString(u'\u2756');  // Wingdings' diamond of four
    case 0xF0D8: return QString(u'\u27A2');  // Wingdings' arrowhead
    case 0xF0FC: return QString(u'\u2713');  // Wingdings' check mark
    case 0xF0A8: return QString(u'\u25A1');  // Wingdings' box
    case 0xF06F: return QString(u'\u25A1');
    case 0xF02D: return QString(u'-');
    default: return bullet;
    }
}

std::uint64_t ListCounters::next(int level, std::uint64_t start)
{
    level = std::clamp(level, 0, listLevels - 1);
    const auto at = static_cast<std::size_t>(level);
    counters_[at] = begun_[at] ? counters_[at] + 1 : start;
    begun_[at] = true;
    for (std::size_t deeper = at + 1; deeper < listLevels; ++deeper) begun_[deeper] = false;
    return counters_[at];
}

}  // namespace kvizor::import
