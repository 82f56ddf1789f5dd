// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the pairs of every list end up: each side cleaned into a word the quiz can
// ask, the pairs that cannot be asked left out with a warning, the rest appended to
// the dictionary as "N english slovak" lines, numbered on.

#include "tools/shared/diagnostic.h"
#include "tools/import/field_text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kvizor::import {

enum class LeftOut { slovakBlank, emptySide, noSecondField, noForm };
inline constexpr std::size_t leftOutKinds = 4;

class PairCollector : public PairSink {
public:
    using Report = std::function<void(const check::Diagnostic&)>;

    // The entries are numbered from `firstNumber` and appended to `dictionary`;
    // findings go to `report`.
    PairCollector(std::string& dictionary, std::int64_t firstNumber, Report report)
        : dictionary_(dictionary), nextNumber_(firstNumber), report_(std::move(report))
    {
    }

    void pair(const RawPair& pair) override;
    // Where the findings go from now on (each list names its own file).
    void setReport(Report report) { report_ = std::move(report); }
    // Also told of every pair left out: its place and the reason alone.
    void setLeftOutReport(Report report) { leftOutReport_ = std::move(report); }

    // Starts a new list; the Slovak-letter count that warns of swapped columns is
    // kept for each list.
    void beginList();
    // The warning that the columns look swapped, when they do.
    void endList(bool columnsNamed, bool swapped);

    std::uint64_t written() const { return written_; }
    // Pairs written with a change to one of their words.
    std::uint64_t changed() const { return changed_; }
    const std::array<std::uint64_t, leftOutKinds>& leftOut() const { return leftOut_; }
    std::uint64_t leftOutTotal() const;

private:
    void leave(LeftOut why, Place at, std::string message);

    std::string& dictionary_;
    std::int64_t nextNumber_;
    Report report_;
    Report leftOutReport_;
    std::uint64_t written_ = 0;
    std::uint64_t changed_ = 0;
    std::array<std::uint64_t, leftOutKinds> leftOut_{};

    // Pairs whose English or Slovak side has Slovak letters, in the current list.
    std::uint64_t slovakLettersInEnglish_ = 0;
    std::uint64_t slovakLettersInSlovak_ = 0;
    Place firstSlovakInEnglish_;
    std::string firstSlovakWord_;
};

// "a Slovak side with a blank", ... for the summary.
std::string_view leftOutName(LeftOut why);

}  // namespace kvizor::import
