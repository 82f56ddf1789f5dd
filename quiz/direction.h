// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The directions of translation, each with everything that differs between them:
// the menu item that chooses it, the three captions that show it and the part of an
// entry it asks. The menu, the commands and the headless driver all read this one
// table, so another direction is one more row.

#include "quiz/captions.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kvizor {

// Its value is the quiz state's `direction` as the driver's state line prints it.
enum class Direction : std::int32_t {
    slovakToEnglish = 0,
    englishToSlovak = 1,
};

// A dictionary entry's parts: the text before its last blank is English, the word
// after it Slovak.
enum class EntryPart { first, second };

struct DirectionRow {
    Direction direction;
    // The object name of its item in the menu "Preklad"; the handler of the item,
    // and the driver's command, is this name with "Click" after it.
    std::string_view menuItemName;
    // The menu item's caption (without an access-key mark), the direction line's,
    // and the buttons', which name the language asked and the language answered.
    Caption menuCaption;
    Caption directionLine;
    Caption drawButton;
    Caption checkButton;
    // The part shown as the question; the other is the expected answer.
    EntryPart asked;
};

// The rows in the order of the menu's items.
std::span<const DirectionRow> directions();
const DirectionRow& directionRow(Direction direction);

// The direction at start-up, whose captions the layout shows before any is chosen.
inline constexpr Direction startDirection = Direction::englishToSlovak;

}  // namespace kvizor
