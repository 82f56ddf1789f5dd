// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/translations/translations.h"

#include "tools/shared/tool_text.h"
#include "tools/translations/sound_translator.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace kvizor {

namespace {

// language[_territory][.codeset][@modifier] -> language, in lower case.
QString languageOf(const QString& name)
{
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[_.@]")));
    return name.left(end).toLower();
}

// Where the programs keep the compiled translation into `language`.
QString translationFile(const QString& language) { return QStringLiteral(":/i18n/kvizor_%1.qm").arg(language); }

// English is the texts as the code writes them.
bool weSpeak(const QString& language)
{
    return language == QLatin1String("en") || QFile::exists(translationFile(language));
}

}  // namespace

QString messagesLanguage()
{
    QString value;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            break;
    }
    // The plain C locale (POSIX is its other name, and nothing set means it too)
    // speaks the programs' own texts whatever LANGUAGE says, as GNU gettext has it;
    // C.UTF-8 is another locale, where LANGUAGE counts.
    if (value.isEmpty() || value == QLatin1String("C") || value == QLatin1String("POSIX"))
        return {};
    // LANGUAGE lists the languages a user reads, the best first, as gettext takes
    // it: the first one spoken here wins.
    const QStringList preferred = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : preferred) {
        const QString language = languageOf(entry);
        if (weSpeak(language))
            return language;
    }
    const QString locale = languageOf(value);
    return locale == QLatin1String("c") || locale == QLatin1String("posix") ? QString() : locale;
}

namespace {

// The translation for messagesLanguage(), loaded once; empty when there is none, or
// when it is not whole.
QTranslator& loadedTranslation()
{
    static SoundTranslator translation;
    static const bool loaded = [] {
        const QString language = messagesLanguage();
        return !language.isEmpty() && translation.loadSoundFile(translationFile(language));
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
    // English has its plural forms ("1 pair", "2 pairs") from a translation of its
    // own, of the texts with a number alone; a language's translation, installed
    // after it, is asked first.
    auto* plurals = new SoundTranslator(&application);
    if (plurals->loadSoundFile(translationFile(QStringLiteral("en"))))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;

    const QString language = messagesLanguage();
    // Qt's own texts (the file and print dialogs, a message box's buttons), where the
    // system has their translation (qt6-translations-l10n), whole as ours must be; ours
    // are asked first.
    auto* qtTexts = new SoundTranslator(&application);
    if (!language.isEmpty() &&
        qtTexts->loadSoundFile(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                               language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;

    // A translator of the application's own: Qt removes it from the application
    // when it is destroyed, and the application may be made again.
    auto* translator = new SoundTranslator(&application);
    if (language.isEmpty() || language == QLatin1String("en") || !translator->loadSoundFile(translationFile(language))) {
        delete translator;
        return false;
    }
    installToolTranslations();
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kvizor
