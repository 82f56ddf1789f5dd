// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/translations/translations.h"

#include "tools/shared/tool_text.h"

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

namespace {

// The translation for messagesLanguage(), loaded once; empty when there is none.
QTranslator& loadedTranslation()
{
    static QTranslator translation;
    static const bool loaded = [] {
        const QString language = messagesLanguage();
        return !language.isEmpty() && translation.load(QStringLiteral(":/i18n/kvizor_%1.qm").arg(language));
    }();
    (void)loaded;
    return translation;
}

std::string translateToolText(const char* context, const char* source)
{
    return loadedTranslation().translate(context, source).toStdString();
}

}  // namespace

bool installToolTranslations()
{
    if (loadedTranslation().isEmpty())
        return false;
    tools::setTranslator(translateToolText);
    return true;
}

bool installTranslations(QCoreApplication& application)
{
    // A translator of the application's own: Qt removes it from the application
    // when it is destroyed, and the application may be made again.
    auto* translator = new QTranslator(&application);
    const QString language = messagesLanguage();
    if (language.isEmpty() || !translator->load(QStringLiteral(":/i18n/kvizor_%1.qm").arg(language))) {
        delete translator;
        return false;
    }
    installToolTranslations();
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kvizor
