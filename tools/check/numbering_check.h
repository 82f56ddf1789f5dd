#pragma once

// What the numbers of the entries do to the draws. The program draws a number from 1
// to the number on the last entry (its count) and asks every entry that carries it,
// joined into one question; numbers that no entry carries ask an empty question and
// entries outside the range are never asked.

#include "tools/check/diagnostic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvizor::check {

class NumberingCheck {
public:
    // One entry with a valid number, in file order, with the two parts of its text.
    void add(std::int32_t number, std::uint64_t line, std::uint64_t column, std::string firstPart,
             std::string secondPart);

    // Appends the findings about gaps, repeats, order and entries never drawn.
    // `countKnown` is false when the program fails on the file (an invalid number) and
    // so draws nothing: then only the repeats and the order are judged.
    void finish(bool countKnown, std::vector<Diagnostic>& out) const;

    // The count the program draws from, at the last entry: a note, or an error when it
    // is below 1. None without entries.
    std::optional<Diagnostic> countFinding() const;

private:
    struct Record {
        std::int32_t number = 0;
        std::uint64_t line = 0;
        std::uint64_t column = 0;
        std::string firstPart;
        std::string secondPart;
    };

    std::vector<Record> records_;
};

// Whether the draw can ever give `number` when the count is `count`: 1 to count; only
// 1 when the count is 0; a negative count wraps around the unsigned 32-bit draw and so
// gives every number but those from count + 1 to 0.
bool isDrawn(std::int32_t number, std::int32_t count);

}  // namespace kvizor::check
