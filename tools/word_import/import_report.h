// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What came of an import, for a person rather than a log: how many pairs went in,
// how many of them were changed, each pair left out with its place and reason, and
// the errors that stopped the import. The launcher shows it before the quiz; the
// tool itself prints its findings instead.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kvizor::import {

struct ReportedPlace {
    ReportedPlace() = default;
    ReportedPlace(std::string file, std::uint64_t line, std::uint64_t column, std::string reason, int why = -1,
                  std::string symbol = {}, std::uint64_t firstLine = 0)
        : file(std::move(file)), line(line), column(column), reason(std::move(reason)), why(why),
          symbol(std::move(symbol)), firstLine(firstLine)
    {
    }

    std::string file;
    std::uint64_t line = 0;  // 0: the file as a whole
    std::uint64_t column = 0;
    std::string reason;
    // For a pair left out, what a plainer telling needs: why (a LeftOut, as a
    // number: -1 for none), the character with no form in the quiz's letters, and for
    // a repeat the line where the pair stood first (0 when not in this list).
    int why = -1;
    std::string symbol;
    std::uint64_t firstLine = 0;
    // The line of the list at `line`, UTF-8, when the launcher has looked it up.
    std::string lineText;
};

// A pair written with a change to a word: both words before and after, UTF-8.
struct ReportedChange {
    std::string file;
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::string englishBefore, slovakBefore;
    std::string englishAfter, slovakAfter;
    std::string lineText;  // as for a pair left out
};

struct ImportReport {
    // Pairs kept with their places, at most this many; the counts count them all.
    static constexpr std::size_t keptPlaces = 1000;

    std::uint64_t written = 0;
    std::uint64_t changed = 0;  // pairs written with a change to a word
    std::uint64_t leftOutTotal = 0;
    // Of them, the lines that were not read as a pair at all (no separator, more
    // fields than two, an unclosed quote, bytes the encoding cannot read, no item of
    // the list): what reading the list another way may mend, as an empty side cannot.
    std::uint64_t leftOutUnread = 0;
    // A list refused whole because most of its lines split into no pair: another way
    // of reading it may.
    bool notReadAsPairs = false;
    std::vector<ReportedPlace> leftOut;
    std::vector<ReportedChange> changes;  // at most keptPlaces
    std::vector<ReportedPlace> errors;
    // How each list was read, as the import's note says it ("UTF-8, pairs split by
    // \";\""), in the order of the lists.
    std::vector<std::string> readAs;
    // With --explain, what the import chose for each list and why, a line each
    // ("separator: \";\" splits 3 of the 3 lines looked at").
    std::vector<std::string> explained;
    // The sheets of a workbook that were read, in their order; none for a text list.
    std::vector<std::string> sheets;
};

}  // namespace kvizor::import
