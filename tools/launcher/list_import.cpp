// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_import.h"

#include "dictionary/dictionary_file.h"
#include "tools/launcher/new_name.h"
#include "tools/launcher/report_lines.h"
#include "tools/shared/regular_file.h"
#include "tools/word_import/import_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <new>
#include <sstream>
#include <sys/stat.h>

namespace kvizor {

ListImport importListInto(const QByteArray& list, const QString& dictionary, const QString& shownAs,
                          const ListChoices& choices)
{
    import::ImportOptions options;
    options.choices = choices.read;
    options.encoding = choices.encoding;
    options.inputs = {importInputName(list)};
    options.output = QFile::encodeName(dictionary).toStdString();
    options.outputName = QFile::encodeName(shownAs).toStdString();
    options.force = true;

    ListImport result;
    try {
        std::ostringstream unused;
        result.status = import::runImport(options, unused, std::cerr, {}, posixFileAccess(), &result.report);
        attachLineTexts(list, result.report);
    } catch (const std::bad_alloc&) {
        result = {};
        result.status = 2;
        result.report.errors.push_back(
            {options.inputs.front(), 0, 0,
             QCoreApplication::translate("Launcher", "the list is too large for this computer's memory").toStdString()});
        // Said where the import's own findings go: without a display there is no dialog.
        std::cerr << options.inputs.front() << ": " << result.report.errors.back().reason << std::endl;
    }
    return result;
}

std::string importInputName(const QByteArray& list)
{
    return list == "-" ? std::string("./-") : list.toStdString();
}

QString adoptImport(const QString& dictionary, const QString& folder)
{
    const QByteArray imported = QFile::encodeName(dictionary);
    const QString target = QDir(folder).filePath(QString::fromLatin1(dictionaryFileName));
    const QByteArray targetBytes = QFile::encodeName(target);
    if (std::rename(imported.constData(), targetBytes.constData()) == 0)
        return {};
    const QString reason = lastSystemError();
    // Something of another kind has the dictionary's name (a folder the user made, say):
    // it is the user's, and stays.
    struct stat standing {};
    if (::lstat(targetBytes.constData(), &standing) == 0 && !S_ISREG(standing.st_mode) && !S_ISLNK(standing.st_mode))
        return QCoreApplication::translate("Launcher", "cannot put the list's dictionary in %1: %2 there is %3, not a file")
            .arg(folder, QString::fromLatin1(dictionaryFileName), QString::fromStdString(tools::fileKindName(standing.st_mode)));
    return QCoreApplication::translate("Launcher", "cannot put the list's dictionary in %1: %2").arg(folder, reason);
}

}  // namespace kvizor
