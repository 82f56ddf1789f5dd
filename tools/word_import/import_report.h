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
    std::vector<ReportedPlace> leftOut;
    std::vector<ReportedPlace> errors;
};

}  // namespace kvizor::import
