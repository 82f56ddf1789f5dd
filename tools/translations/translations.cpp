// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/translations/translations.h"

#include <QRegularExpression>
#include <QTranslator>

namespace kvizor {

QString messagesLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        // language[_territory][.codeset][@modifier]
        const qsizetype end = value.indexOf(QRegularExpression(QStringLiteral("[_.@]")));
        const QString language = value.left(end).toLower();
        return language == QLatin1String("c") || language == QLatin1String("posix") ? QString() : language;
    }
    return {};
}

bool installTranslations(QCoreApplication& application)
{
    const QString language = messagesLanguage();
    if (language.isEmpty())
        return false;
    // Owned by the application, which keeps it for its whole life.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/i18n/kvizor_%1.qm").arg(language))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kvizor
