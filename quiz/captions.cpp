// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/captions.h"

#include "text/code_page_1250.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace kvizor {
namespace {

// In the order of Caption. Every letter here is one of code page 1250.
constexpr std::array<std::u32string_view, 18> letters = {
    U"Kvizor",
    U"Test",
    U"Začni znovu",
    U"Koniec",
    U"Preklad",
    U"Zo slovenčiny",
    // With "sč": the item has always been spelt so, and is kept as it is.
    U"Do slovensčiny",
    U"Anglicky - Slovensky",
    U"Slovensky - Anglicky",
    U"Anglicky >>",
    U"Slovensky >>",
    // The blank at the end is the prompt's own: it is drawn, and the label's size
    // counts it.
    U"Napíš preklad: ",
    U"Číslo otázky: ",
    U"Správne odpovede: ",
    U"Chybné odpovede: ",
    U"Úspešnosť: ",
    U"Chybovosť: ",
    U" %",
};
static_assert(static_cast<std::size_t>(Caption::percent) + 1 == letters.size(), "a text for every caption");

std::array<std::string, letters.size()> encoded()
{
    std::array<std::string, letters.size()> bytes;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        text::Cp1250Encoding encoding = text::encodeCp1250(letters[i]);
        if (!encoding.unencodable.empty()) throw std::logic_error("a caption has a letter code page 1250 lacks");
        bytes[i] = std::move(encoding.bytes);
    }
    return bytes;
}

}  // namespace

std::string_view caption(Caption which)
{
    static const std::array<std::string, letters.size()> bytes = encoded();
    return bytes.at(static_cast<std::size_t>(which));
}

}  // namespace kvizor
