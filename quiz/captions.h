// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own texts: the window's title, the menus, the prompt, the direction
// captions and the score texts' fixed parts. Each is written once, in its letters, in
// captions.cpp, and turned there into code page 1250 bytes, the encoding of every
// text below the window; the window converts them back at its edge, as it does the
// words of the dictionary. The layout's start texts are made of these too.

#include <string_view>

namespace kvizor {

enum class Caption {
    windowTitle,      // "Kvizor"
    testMenu,         // "Test"
    startAgain,       // "Začni znovu"
    quit,             // "Koniec"
    translationMenu,  // "Preklad"
    fromSlovakItem,       // "Zo slovenčiny", the menu item
    toSlovakItem,         // "Do slovensčiny", the menu item
    englishToSlovakLine,  // "Anglicky - Slovensky", the direction line
    slovakToEnglishLine,  // "Slovensky - Anglicky", the direction line
    englishButton,        // "Anglicky >>", a button
    slovakButton,         // "Slovensky >>", a button
    prompt,           // "Napíš preklad: "
    questionNumber,   // "Číslo otázky: " before the number
    correctCount,     // "Správne odpovede: " before the count
    wrongCount,       // "Chybné odpovede: " before the count
    successRate,      // "Úspešnosť: " before the rate
    errorRate,        // "Chybovosť: " before the rate
    percent,          // " %" after a rate
};

// The caption's code page 1250 bytes.
std::string_view caption(Caption which);

}  // namespace kvizor
