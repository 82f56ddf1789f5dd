// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/finding_merge.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kvizor::check {

namespace {

bool before(const Diagnostic& a, const Diagnostic& b)
{
    return a.line != b.line ? a.line < b.line : a.column < b.column;
}

}  // namespace

FindingMerge::FindingMerge(std::vector<Diagnostic> kept, Report report)
    : kept_(std::move(kept)), report_(std::move(report))
{
    std::stable_sort(kept_.begin(), kept_.end(), before);
}

void FindingMerge::write(const Diagnostic& finding, bool late)
{
    for (; next_ < kept_.size(); ++next_) {
        const Diagnostic& kept = kept_[next_];
        if (!before(kept, finding) && (!late || before(finding, kept))) break;
        report_(kept);
    }
    report_(finding);
}

void FindingMerge::entry(std::vector<Diagnostic>& early, std::vector<Diagnostic>& late)
{
    std::stable_sort(early.begin(), early.end(), before);
    std::stable_sort(late.begin(), late.end(), before);
    std::size_t e = 0, l = 0;
    while (e < early.size() || l < late.size()) {
        if (l == late.size() || (e < early.size() && !before(late[l], early[e])))
            write(early[e++], false);
        else
            write(late[l++], true);
    }
    early.clear();
    late.clear();
}

void FindingMerge::keptThrough(std::uint64_t line, std::uint64_t column)
{
    const Diagnostic at{Severity::note, line, column, {}};
    for (; next_ < kept_.size() && !before(at, kept_[next_]); ++next_) report_(kept_[next_]);
}

void FindingMerge::finish()
{
    keptThrough(std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max());
}

}  // namespace kvizor::check
