// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_import.h"

#include "dictionary/dictionary_file.h"
#include "tools/word_import/import_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <unistd.h>
#include <new>
#include <sstream>

namespace kvizor {

namespace {

// This launcher's own: two that open one list at the same moment each import it
// and rename their own, whole, to slovnik.txt.
QString pendingDictionary(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral(".slovnik.txt.imported-%1").arg(::getpid()));
}

}  // namespace

ListImport importListInto(const QString& list, const QString& folder)
{
    import::ImportOptions options;
    options.inputs = {QFile::encodeName(list).toStdString()};
    options.output = QFile::encodeName(pendingDictionary(folder)).toStdString();
    options.outputName = QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(dictionaryFileName))).toStdString();
    options.force = true;

    ListImport result;
    try {
        std::ostringstream unused;
        result.status = import::runImport(options, unused, std::cerr, {}, posixFileAccess(), &result.report);
    } catch (const std::bad_alloc&) {
        result = {};
        result.status = 2;
        result.report.errors.push_back(
            {options.inputs.front(), 0, 0,
             QCoreApplication::translate("Launcher", "the list is too large for this computer's memory").toStdString()});
    }
    return result;
}

QString adoptImport(const QString& folder)
{
    const QByteArray pending = QFile::encodeName(pendingDictionary(folder));
    const QByteArray dictionary = QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(dictionaryFileName)));
    if (std::rename(pending.constData(), dictionary.constData()) == 0)
        return {};
    return QCoreApplication::translate("Launcher", "cannot make %1 the dictionary of %2: %3")
        .arg(QFile::decodeName(pending), folder, QString::fromLocal8Bit(std::strerror(errno)));
}

void dropImport(const QString& folder)
{
    QFile::remove(pendingDictionary(folder));
}

}  // namespace kvizor
