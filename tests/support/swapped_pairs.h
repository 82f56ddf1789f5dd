// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dictionary numbered 1, then 4 3, 7 6, 10 9, ..., 40: the second number of each
// pair ends a gap and comes out of order, two warnings at one place, the gap's first.
// More warnings than a sort keeps in their order by chance, for the tools that print
// the numbering's findings.

#include <string>
#include <vector>

namespace kvizor::testing {

struct NumberedFile {
    std::string bytes;
    std::vector<std::string> warnings;  // as "PATH:LINE:COLUMN: warning: ..." in their order
};

inline NumberedFile swappedPairsAfterGaps(const std::string& path)
{
    constexpr int pairs = 10;
    NumberedFile file{"1 a b\n", {}};
    for (int k = 0; k < pairs; ++k) {
        const int high = 3 * k + 4, low = 3 * k + 3, line = 2 * k + 3;
        file.bytes += std::to_string(high) + " a b\n" + std::to_string(low) + " a b\n";
        const std::string at = path + ":" + std::to_string(line) + ":1: warning: ";
        file.warnings.push_back(at + "no entry is numbered " + std::to_string(low - 1) +
                                ": drawing one asks an empty question");
        file.warnings.push_back(at + "number " + std::to_string(low) + " comes after " + std::to_string(high) +
                                " on line " + std::to_string(line - 1) + ": out of order");
    }
    file.bytes += "40 a b\n";
    file.warnings.push_back(path + ":22:1: warning: no entries are numbered 32 to 39: drawing one asks an empty question");
    return file;
}

}  // namespace kvizor::testing
