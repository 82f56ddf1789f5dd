// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tools' own texts in the user's language, free of Qt like the rest of this
// folder. A text is written in English where it is used, as
//     toolText("kvizor-check", "number %1 comes after %2 on line %3: out of order")
// with its changing parts as %1 to %9 filled in by withArgs(), so that a
// translation can put them where its language wants them. lupdate finds every
// toolText() (an alias of its translate()), and the programs install a translator
// that asks Qt's translation at start-up (tools/translations); without one (the
// tests, a program that installs none) a text stays as it is written.
//
// What is never translated: the FILE:LINE:COLUMN: that starts a finding and the
// severity after it (error, warning, note), which editors and build logs read.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kvizor::tools {

// The translation of `source` in `context`, UTF-8; nothing (an empty string) when
// there is none.
using Translator = std::string (*)(const char* context, const char* source);

void setTranslator(Translator translator);

// `source` in the user's language, or as it is.
std::string toolText(const char* context, const char* source);

// `source` as it is, marked for translation where a table holds it: the text is
// translated where it is shown, with toolText(context, source). lupdate finds it as
// it finds QT_TRANSLATE_NOOP.
constexpr const char* toolTextLater(const char* context, const char* source)
{
    (void)context;
    return source;
}

// `pattern` with each %1 to %9 replaced by the argument of that number; a % not
// followed by a digit of an argument stays as it is.
std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace kvizor::tools
