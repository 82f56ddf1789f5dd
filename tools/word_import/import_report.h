// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What came of an import, for a person rather than a log: how many pairs went in,
// how many of them were changed, each pair left out with its place and reason, and
// the errors that stopped the import. The launcher shows it before the quiz; the
// tool itself prints its findings instead.

#include <cstdint>
#include <string>
#include <vector>

namespace kvizor::import {

struct ReportedPlace {
    std::string file;
    std::uint64_t line = 0;  // 0: the file as a whole
    std::uint64_t column = 0;
    std::string reason;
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
    std::vector<ReportedPlace> leftOut;
    std::vector<ReportedPlace> errors;
    // How each list was read, as the import's note says it ("UTF-8, pairs split by
    // \";\""), in the order of the lists.
    std::vector<std::string> readAs;
    // The sheets of a workbook that were read, in their order; none for a text list.
    std::vector<std::string> sheets;
};

}  // namespace kvizor::import
