// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A report in the order of the findings' places, when some findings are kept (a few,
// known before the last reading of the file) and the others come from that reading,
// entry by entry, and are written at once rather than kept: the report is the kept
// findings and the reading's, stably sorted by place, without the reading's ever
// being held. At one place, a finding of the reading marked early comes before the
// kept findings there, one marked late after them.

#include "tools/shared/diagnostic.h"

#include <cstdint>
#include <vector>

namespace kvizor::check {

class FindingMerge {
public:
    // `kept` in any order; they are sorted by place, ties in the order given.
    FindingMerge(std::vector<Diagnostic> kept, Report report);

    // The reading's findings at one entry, each list in the order found; their places
    // come after those of the entries before. Both lists are left empty.
    void entry(std::vector<Diagnostic>& early, std::vector<Diagnostic>& late);

    // Writes the kept findings at `line` and `column` and before.
    void keptThrough(std::uint64_t line, std::uint64_t column);

    // Writes the kept findings not yet written.
    void finish();

private:
    void write(const Diagnostic& finding, bool late);

    std::vector<Diagnostic> kept_;
    std::size_t next_ = 0;
    Report report_;
};

}  // namespace kvizor::check
