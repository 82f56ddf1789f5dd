// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_name.h"

#include "text/code_page_1250.h"
#include "text/utf8.h"

#include <QCoreApplication>

#include <string_view>

namespace kvizor {

namespace {

std::string_view viewOf(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

QString hexByte(unsigned char byte)
{
    return QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

bool namesNothing(const QString& name) { return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."); }

// `name` cut to at most `bytes` bytes of UTF-8, at the end of a character.
QString shortened(const QString& name, qsizetype bytes)
{
    QString kept;
    qsizetype used = 0;
    for (const char32_t c : name.toUcs4()) {
        const qsizetype length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (used + length > bytes) break;
        used += length;
        kept += QString::fromUcs4(&c, 1);
    }
    return kept;
}

}  // namespace

QString shownName(const QByteArray& fileName)
{
    const std::string_view bytes = viewOf(fileName);
    QString shown;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = text::utf8SequenceLength(bytes, at);
        if (length == 0) {
            shown += hexByte(static_cast<unsigned char>(bytes[at]));
            ++at;
            continue;
        }
        const QString character = QString::fromUtf8(bytes.data() + at, qsizetype(length));
        const char32_t c = character.toUcs4().value(0);
        if (isControl(c) && length == 1)
            shown += hexByte(static_cast<unsigned char>(bytes[at]));
        else if (isControl(c))
            shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            shown += character;
        at += length;
    }
    return shown;
}

QString folderNameFor(const QByteArray& fileName)
{
    const std::string_view bytes = viewOf(fileName);
    const QString decoded = text::isWellFormedUtf8(bytes) ? QString::fromUtf8(fileName)
                                                          : QString::fromStdString(text::utf8FromCp1250(bytes));
    QString whole;
    for (const char32_t c : decoded.toUcs4()) {
        const char32_t kept = isControl(c) || c == U'/' ? U'_' : c;
        whole += QString::fromUcs4(&kept, 1);
    }
    const qsizetype dot = whole.lastIndexOf(QLatin1Char('.'));
    QString name = dot > 0 ? whole.left(dot) : whole;
    if (namesNothing(name)) name = whole;
    if (namesNothing(name)) name = QCoreApplication::translate("Launcher", "list");
    return shortened(name, longestFolderName);
}

}  // namespace kvizor
