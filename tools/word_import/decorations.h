// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a list puts before each pair and is no word: bullets and list marks of any kind
// (a symbol or an emoji the line begins with), check boxes, running numbers, the time
// and name a chat export puts before each message. One table; a list drops the
// decorations most of its lines carry, one layer after another ("1. [ ] dog - pes").

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::import {

struct Decoration {
    // As a person's choice names it ("bullet", "number"); rows of one kind share it.
    const char* name;
    // For the note: "; the running number before each pair left out".
    const char* note;
    // How many bytes at the start of `line` are this decoration, the blanks after it
    // included; 0 when the line does not begin with it.
    std::size_t (*length)(std::string_view line);
    // A running number, which the program's own format also begins with.
    bool isNumber = false;
};

std::span<const Decoration> decorations();

// The decorations that most of the lines of `text` carry, outermost first: those
// whose lines, once they are dropped, still hold a pair's separator. `holdsPair`
// tells whether what is left of a line does.
std::vector<const Decoration*> detectDecorations(std::string_view text, bool (*holdsPair)(std::string_view rest));

// The decoration a person chose by its name, "none" for none: of its rows, the one
// that the most lines carry (a number marked "1." or "1" alone), whatever their
// share; none when no line carries it.
std::vector<const Decoration*> chosenDecorations(std::string_view text, std::string_view name,
                                                 bool (*holdsPair)(std::string_view rest));

// The names of the kinds, each once, in the table's order.
std::vector<std::string_view> decorationNames();

// The bytes at the start of `line` that the decorations, in their order, take.
std::size_t decorationLength(std::string_view line, const std::vector<const Decoration*>& layers);

}  // namespace kvizor::import
