// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/numbering_readings.h"

#include "tools/shared/entry_reading.h"

namespace kvizor::check {

LaterReading revisitForNumbering(const std::string& path, FileAccess& access, NumberingCheck& numbering,
                                 const JudgedNumber& judged)
{
    LaterReading reading;
    std::size_t index = 0;
    reading.failure = readEntries(path, access, [&](const Entry& entry) {
        const std::optional<std::int32_t> number = judged(entry);
        if (!reading.same || !number) return;
        reading.same = numbering.revisit(index++, *number, entry.line, entry.column, entry.lineText);
    });
    if (!reading.failure && !numbering.revisitedAll(index)) reading.same = false;
    return reading;
}

LaterReading writeLastReading(const std::string& path, FileAccess& access, NumberingCheck& numbering, bool withOrder,
                              const JudgedNumber& judged, const OwnFindings& own, FindingMerge& merge)
{
    LaterReading reading;
    std::size_t index = 0;
    std::vector<Diagnostic> early, late;
    reading.failure = readEntries(path, access, [&](const Entry& entry) {
        if (!reading.same) return;
        if (withOrder) {
            if (const std::optional<std::int32_t> number = judged(entry)) {
                reading.same = numbering.orderFindingsAt(index++, *number, entry.line, entry.column, late);
                if (!reading.same) return;
            }
        }
        if (own) own(entry, early);
        merge.entry(early, late);
    });
    if (!reading.failure && withOrder && !numbering.revisitedAll(index)) reading.same = false;
    return reading;
}

}  // namespace kvizor::check
