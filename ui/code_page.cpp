// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/code_page.h"

#include "text/code_page_1250.h"

#include <QList>

namespace kvizor {

void appendFromCp1250(QString& text, std::string_view bytes)
{
    text.reserve(text.size() + static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(static_cast<char16_t>(text::decodeCp1250(static_cast<unsigned char>(byte)))));
}

QString fromCp1250(std::string_view bytes)
{
    QString text;
    appendFromCp1250(text, bytes);
    return text;
}

std::string toCp1250(QStringView text)
{
    // toUcs4 joins surrogate pairs and turns a lone surrogate into U+FFFD, a "?" here.
    const QList<uint> characters = text.toUcs4();
    const std::u32string codePoints(characters.begin(), characters.end());
    return text::encodeCp1250(codePoints).bytes;
}

}  // namespace kvizor
