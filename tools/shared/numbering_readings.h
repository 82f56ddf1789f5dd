// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readings of a dictionary that follow the first, for the findings about its
// numbering (numbering_check.h), which the checker and the export both make: a second
// reading for the places and words of the gaps and repeats, and a last one that gives
// the findings about order entry by entry, each written among the kept findings in
// the order of their places as it is found.

#include "dictionary/entry_reader.h"
#include "dictionary/file_access.h"
#include "dictionary/in_out_error.h"
#include "tools/shared/finding_merge.h"
#include "tools/shared/numbering_check.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvizor::check {

// The number an entry is judged by (none: it has no valid one), as the first reading
// judged it when it added the entry's number.
using JudgedNumber = std::function<std::optional<std::int32_t>(const Entry&)>;

// What came of a reading after the first: whether the file was still the one the first
// reading read (every entry with its number, and where they end), and the failure
// that ended the reading, if one did.
struct LaterReading {
    bool same = true;
    std::optional<InOutError> failure;
};

// The second reading, when the numbering needs it: the entries again, for the
// places and words of its findings about gaps and repeats.
LaterReading revisitForNumbering(const std::string& path, FileAccess& access, NumberingCheck& numbering,
                                 const JudgedNumber& judged);

// The findings an entry has of its own, appended in the order found.
using OwnFindings = std::function<void(const Entry&, std::vector<Diagnostic>&)>;

// The last reading: at each entry its own findings, if `own` is given, which come
// before the kept findings at their place, and, with `withOrder`, those about the
// order of its number, which come after them; all written through `merge`. With
// `withOrder` every entry must be the first reading's: the reading stops being
// compared, and writes nothing more, at the first that is not.
LaterReading writeLastReading(const std::string& path, FileAccess& access, NumberingCheck& numbering, bool withOrder,
                              const JudgedNumber& judged, const OwnFindings& own, FindingMerge& merge);

}  // namespace kvizor::check
