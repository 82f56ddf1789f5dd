// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/character_folding.h"

#include "text/code_page_1250.h"

#include <QChar>
#include <QString>

#include <array>

namespace kvizor::import {

namespace {

struct PlainForm {
    char32_t character;
    std::string_view plain;
};

// The typographic marks of a word processor, with what the keyboard types for them.
constexpr std::array<PlainForm, 9> typedForms{{
    {0x2019, "'"}, {0x2018, "'"}, {0x201A, "'"}, {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""},
    {0x2013, "-"}, {0x2014, "-"}, {0x2026, "..."},
}};

// Characters with no Unicode decomposition whose plain form a reader still sees at
// once.
constexpr std::array<PlainForm, 24> plainForms{{
    {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},  {0x2015, "-"},  {0x2043, "-"},   {0x2212, "-"},
    {0xFE58, "-"},  {0xFE63, "-"},  {0xFF0D, "-"},  {0x201B, "'"},  {0x2032, "'"},   {0x2035, "'"},
    {0x201F, "\""}, {0x2033, "\""}, {0x2036, "\""}, {0x00F8, "o"},  {0x00D8, "O"},   {0x00E6, "ae"},
    {0x00C6, "AE"}, {0x0153, "oe"}, {0x0152, "OE"}, {0x0131, "i"},  {0x0127, "h"},   {0x0126, "H"},
}};

QString toQString(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// The code page 1250 bytes of the whole text, or none when a character is missing.
// Forms that would put a blank or an invisible character into the word (U+02DC
// folds to a blank) are no forms.
std::optional<std::string> encodeWhole(const QString& text)
{
    std::string bytes;
    const std::u32string characters = text.toStdU32String();
    for (const char32_t character : characters) {
        const auto byte = isVisible(character) ? text::encodeCp1250(character) : std::nullopt;
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string_view> typedForm(char32_t character)
{
    for (const PlainForm& form : typedForms)
        if (form.character == character) return form.plain;
    return std::nullopt;
}

bool isVisible(char32_t character)
{
    return character > 0x20 && character != 0x7F && !(character >= 0x80 && character <= 0xA0) && character != 0xAD;
}

bool isCombiningMark(char32_t character)
{
    return character >= 0x0300 && QChar::isMark(character);
}

std::optional<std::string> cp1250Form(std::u32string_view cluster, bool& changed)
{
    changed = false;
    if (cluster.size() == 1) {
        if (const auto byte = text::encodeCp1250(cluster[0])) return std::string(1, static_cast<char>(*byte));
    }
    const QString text = toQString(cluster);
    // A letter written as base and mark ("c" and a caron) is the same letter composed.
    if (auto composed = encodeWhole(text.normalized(QString::NormalizationForm_C))) return composed;

    changed = true;
    for (const PlainForm& form : plainForms)
        if (cluster[0] == form.character) return std::string(form.plain);
    // Compatibility forms first ("fi" for the ligature, "A" for a full-width A, "Dž"
    // for its one-character form), then the base letters without their marks.
    if (auto compatible = encodeWhole(text.normalized(QString::NormalizationForm_KC))) return compatible;
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString base;
    for (const char32_t character : decomposed.toStdU32String())
        if (!QChar::isMark(character)) base += QString::fromUcs4(&character, 1);
    return encodeWhole(base.normalized(QString::NormalizationForm_C));
}

}  // namespace kvizor::import
