// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/direction.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kvizor {
namespace {

constexpr std::array<DirectionRow, 2> rows = {{
    {Direction::slovakToEnglish, "Zosloveniny1", Caption::fromSlovakItem, Caption::slovakToEnglishLine,
     Caption::slovakButton, Caption::englishButton, EntryPart::second},
    {Direction::englishToSlovak, "Doslovensiny1", Caption::toSlovakItem, Caption::englishToSlovakLine,
     Caption::englishButton, Caption::slovakButton, EntryPart::first},
}};

}  // namespace

std::span<const DirectionRow> directions() { return rows; }

const DirectionRow& directionRow(Direction direction)
{
    const auto found =
        std::find_if(rows.begin(), rows.end(), [direction](const DirectionRow& row) { return row.direction == direction; });
    if (found == rows.end()) throw std::out_of_range("no such direction");
    return *found;
}

}  // namespace kvizor
