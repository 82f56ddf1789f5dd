// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language the tools and the launcher speak: the first of LANGUAGE's list (as
// GNU gettext reads it, "sk:en") that is English or has a translation of ours, else
// the one that the locale's messages category names (LC_ALL, else LC_MESSAGES, else
// LANG, as POSIX orders them), where a translation of ours exists; English
// otherwise, which is the texts as the code writes them. Under the plain C locale
// (C or POSIX, or nothing set) LANGUAGE counts for nothing, as in gettext; under
// C.UTF-8 it counts as under any other. The translations are Qt's (.ts files a translator
// edits, compiled by lrelease into the programs); kvizor_sk.ts is Slovak.
//
// What never changes with the language: the FILE:LINE:COLUMN: that starts every
// finding, so that editors still jump to the place, and the quiz window's texts.

#include <QCoreApplication>
#include <QString>

namespace kvizor {

// "sk" for sk_SK.UTF-8, sk or sk_SK@euro, or for LANGUAGE=sk:en under another
// locale; empty for C, POSIX or nothing set.
QString messagesLanguage();

// Installs the translation for messagesLanguage() into `application`, when there
// is one, for Qt's own tr() and the tools' toolText() alike. False when the texts
// stay English.
bool installTranslations(QCoreApplication& application);

// The same for a tool that runs without a QCoreApplication (kvizor-check,
// kvizor-export): the tools' toolText() asks the translation directly.
bool installToolTranslations();

}  // namespace kvizor
