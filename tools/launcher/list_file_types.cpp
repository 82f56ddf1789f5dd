// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launcher/list_file_types.h"

#include <QCoreApplication>
#include <QStringList>

namespace kvizor {

namespace {

struct ListFileType {
    const char* name;      // translated in the context "Chooser"
    const char* patterns;  // as a file dialog's filter has them
};

constexpr ListFileType listFileTypes[] = {
    {QT_TRANSLATE_NOOP("Chooser", "CSV files"), "*.csv"},
    {QT_TRANSLATE_NOOP("Chooser", "Tab-separated lists"), "*.tsv *.tab"},
    {QT_TRANSLATE_NOOP("Chooser", "Text files"), "*.txt"},
    {QT_TRANSLATE_NOOP("Chooser", "KDE vocabulary files"), "*.kvtml"},
    {QT_TRANSLATE_NOOP("Chooser", "Spreadsheets"), "*.xlsx *.ods *.xls"},
    {QT_TRANSLATE_NOOP("Chooser", "Documents"), "*.docx *.odt"},
    {QT_TRANSLATE_NOOP("Chooser", "Web pages"), "*.html *.htm"},
    {QT_TRANSLATE_NOOP("Chooser", "XML files"), "*.xml"},
};

}  // namespace

QString listFileFilter()
{
    QStringList every;
    QStringList filters;
    for (const ListFileType& type : listFileTypes) {
        const QString patterns = QString::fromLatin1(type.patterns);
        every << patterns;
        filters << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("Chooser", type.name), patterns);
    }
    filters.prepend(QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("Chooser", "Word lists"), every.join(QLatin1Char(' '))));
    filters << QStringLiteral("%1 (*)").arg(QCoreApplication::translate("Chooser", "All files"));
    return filters.join(QStringLiteral(";;"));
}

}  // namespace kvizor
