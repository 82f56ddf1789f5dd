// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_choices.h"

#include "tools/shared/regular_file.h"
#include "tools/word_import/decoded_text.h"
#include "tools/word_import/decorations.h"
#include "tools/word_import/separators.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kvizor {

namespace {

const QString choicesName = QStringLiteral(".kvizor-choices");
// Far more than the few short lines it holds; a larger file is not one of ours.
constexpr qsizetype largestChoices = 4096;
// The widest column a choice may name, as a spreadsheet counts them.
constexpr std::size_t lastColumn = 16384;

bool sameRead(const import::ReadChoices& a, const import::ReadChoices& b)
{
    return a.columnOrder == b.columnOrder && a.separator == b.separator && a.englishColumn == b.englishColumn &&
           a.slovakColumn == b.slovakColumn && a.header == b.header && a.sheet == b.sheet &&
           a.decoration == b.decoration;
}

// A column counted from 1, in 1 to lastColumn.
std::optional<std::size_t> columnFrom(const QByteArray& text)
{
    bool ok = false;
    const uint number = text.toUInt(&ok);
    if (!ok || number == 0 || number > lastColumn) return std::nullopt;
    return number - 1;
}

// A value of printable text: a sheet's name, an encoding's.
bool isPrintable(const QByteArray& value)
{
    return !value.isEmpty() && value.size() <= 255 &&
           std::none_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

std::string separatorText(const std::string& separator)
{
    const import::SeparatorKind* kind = import::separatorKindOf(separator);
    return kind ? std::string(kind->name) : separator;
}

void take(ListChoices& choices, const QByteArray& key, const QByteArray& value)
{
    import::ReadChoices& read = choices.read;
    if (key == "encoding") {
        if (isPrintable(value) && import::isKnownEncoding(value.toStdString())) choices.encoding = value.toStdString();
    } else if (key == "separator") {
        if (!value.isEmpty() && value.size() <= 16) read.separator = import::separatorNamed(value.toStdString());
    } else if (key == "columns") {
        const QList<QByteArray> both = value.split(',');
        if (both.size() != 2) return;
        const auto english = columnFrom(both[0]);
        const auto slovak = columnFrom(both[1]);
        if (!english || !slovak || english == slovak) return;
        read.englishColumn = english;
        read.slovakColumn = slovak;
    } else if (key == "header") {
        if (value == "yes") read.header = true;
        if (value == "no") read.header = false;
    } else if (key == "order") {
        if (value == "slovak-first") read.columnOrder = import::ColumnOrder::slovakFirst;
        if (value == "english-first") read.columnOrder = import::ColumnOrder::englishFirst;
    } else if (key == "sheet") {
        if (isPrintable(value)) read.sheet = value.toStdString();
    } else if (key == "decoration") {
        const std::vector<std::string_view> names = import::decorationNames();
        if (value == "none" || std::find(names.begin(), names.end(), value.toStdString()) != names.end())
            read.decoration = value.toStdString();
    }
}

}  // namespace

bool operator==(const ListChoices& a, const ListChoices& b)
{
    return a.encoding == b.encoding && sameRead(a.read, b.read);
}

bool leftToTheImport(const ListChoices& choices)
{
    return choices == ListChoices{};
}

QByteArray choicesText(const ListChoices& choices)
{
    const import::ReadChoices& read = choices.read;
    QByteArray text = "# How Kvizor reads the list of this folder; a line left out leaves it to Kvizor.\n";
    auto line = [&](const char* key, const std::string& value) {
        text += key;
        text += '=';
        text += QByteArray::fromStdString(value);
        text += '\n';
    };
    if (choices.encoding) line("encoding", *choices.encoding);
    if (read.separator) line("separator", separatorText(*read.separator));
    if (read.englishColumn && read.slovakColumn)
        line("columns", std::to_string(*read.englishColumn + 1) + "," + std::to_string(*read.slovakColumn + 1));
    if (read.header) line("header", *read.header ? "yes" : "no");
    if (read.columnOrder == import::ColumnOrder::slovakFirst) line("order", "slovak-first");
    if (read.columnOrder == import::ColumnOrder::englishFirst) line("order", "english-first");
    if (read.sheet) line("sheet", *read.sheet);
    if (read.decoration) line("decoration", *read.decoration);
    return text;
}

ListChoices choicesFromText(const QByteArray& text)
{
    ListChoices choices;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.startsWith('#')) continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) continue;
        take(choices, line.left(equals).trimmed(), line.mid(equals + 1));
    }
    // The columns say which is which: an order beside them is not the person's.
    if (choices.read.englishColumn) choices.read.columnOrder = import::ColumnOrder::guessed;
    return choices;
}

ListChoices readListChoices(const QString& folder)
{
    const tools::RegularFile file(QFile::encodeName(folder + QLatin1Char('/') + choicesName).toStdString());
    if (!file || file.status().st_size > largestChoices) return {};
    QByteArray text(largestChoices + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(file.fd(), text.data() + size, std::size_t(text.size() - size));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        size += got;
    }
    // Grown since it was looked at: not a file of ours.
    if (size > largestChoices) return {};
    text.truncate(size);
    return choicesFromText(text);
}

QString keepListChoices(const QString& folder, const ListChoices& choices)
{
    const QString path = folder + QLatin1Char('/') + choicesName;
    if (leftToTheImport(choices)) {
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            return QCoreApplication::translate("Launcher", "cannot remove %1: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    QSaveFile file(path);
    // Replaced by a rename: the launcher's own file, never a link to follow.
    file.setDirectWriteFallback(false);
    const QByteArray text = choicesText(choices);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return QCoreApplication::translate("Launcher", "cannot write %1: %2").arg(path, file.errorString());
    return {};
}

}  // namespace kvizor
