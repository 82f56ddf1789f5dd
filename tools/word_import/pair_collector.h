// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the pairs of every list end up: each side cleaned into a word the quiz can
// ask, the pairs that cannot be asked (or are there already) left out with a warning,
// the rest appended to the dictionary as "N english slovak" lines, numbered on.

#include "tools/word_import/entry_index.h"
#include "tools/shared/diagnostic.h"
#include "tools/word_import/field_text.h"
#include "tools/word_import/word_cleaner.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kvizor::import {

enum class LeftOut {
    slovakBlank,
    emptySide,
    noSecondField,
    noForm,
    extraFields,
    unclosedQuote,
    damaged,
    lostLetter,
    notAnItem,
    repeat
};
inline constexpr std::size_t leftOutKinds = 10;

// A pair left out, as a report for a person tells it: why, where, the reason in the
// import's words, and what a plainer telling needs.
struct LeftOutNote {
    LeftOut why = LeftOut::repeat;
    Place at;
    std::string reason;
    std::string symbol;           // noForm: the character, UTF-8, alone
    std::uint64_t firstLine = 0;  // repeat: the line of the same list where the pair stood first; 0 when unknown
};

// A pair written with a change to a word: its place and both words before and after,
// UTF-8.
struct ChangeNote {
    Place at;
    std::string englishBefore, slovakBefore;
    std::string englishAfter, slovakAfter;
};

class PairCollector : public PairSink {
public:
    using Report = std::function<void(const check::Diagnostic&)>;
    using LeftOutReport = std::function<void(const LeftOutNote&)>;
    using ChangeReport = std::function<void(const ChangeNote&)>;

    // The entries are numbered from `firstNumber` and appended to `dictionary`, whose
    // entries (an --append's base) count for the repeats; findings go to `report`.
    PairCollector(std::string& dictionary, std::int64_t firstNumber, Report report)
        : dictionary_(dictionary), nextNumber_(firstNumber), report_(std::move(report)), entries_(dictionary)
    {
    }

    bool pair(const RawPair& pair) override;
    void finding(const check::Diagnostic& finding) override { report_(finding); }
    void startSheet(std::string_view name) override
    {
        if (sheetStart_) sheetStart_(name);
    }
    // What a new sheet of a list does: set the report that names it.
    void setSheetStart(std::function<void(std::string_view)> start) { sheetStart_ = std::move(start); }
    // Starts a list: its findings go to `report` (each list names its own file).
    void setReport(Report report);
    // Also tells `report` of each pair of the list just started that is left out:
    // its place and the reason alone.
    void setLeftOutReport(LeftOutReport report);
    // And `report` of each pair of it written with a change to a word.
    void setChangeReport(ChangeReport report) { changeReport_ = std::move(report); }
    // Leaves out the pairs that repeat an earlier entry (of any list, or of the
    // dictionary it was made with), each with a warning to its list, and numbers the
    // rest on: once, after the last list, for the repeats are found all at once.
    void finish();
    // Whether the pairs that follow come Slovak side first: the one place where the
    // column order is applied.
    void setSwap(bool swap) { swap_ = swap; }
    // Whether a "?" inside a word of the pairs that follow stands for a lost letter:
    // in a list without a letter beyond ASCII, as a program saves one whose
    // encoding lacked the Slovak letters.
    void setLettersMayBeLost(bool lost) { lettersMayBeLost_ = lost; }
    // Whether most pairs of the list that follows carry a pronunciation or a part of
    // speech: then it is left out with one note for the list, otherwise with a
    // warning at each. What was left out, as NotWord bits, since the list began.
    void setNotWordsThroughout(bool throughout) { notWords_ = NotWordsRule{!throughout, 0}; }
    unsigned notWordsSeen() const { return notWords_.seen; }
    bool notWordsThroughout() const { return !notWords_.warnEach; }

    std::uint64_t written() const { return written_; }
    std::uint64_t changes() const { return changes_; }
    // Pairs written with a change to one of their words (a repeat left out is none).
    std::uint64_t changedPairs() const { return changedPairs_; }
    const std::array<std::uint64_t, leftOutKinds>& leftOut() const { return leftOut_; }
    std::uint64_t leftOutTotal() const;

private:
    void leave(LeftOut why, Place at, std::string message, std::string symbol = {}, std::uint64_t firstLine = 0);
    // Leaves the pair out when it cannot be read as it stands; true then.
    bool leftOutAsRead(const RawPair& pair);

    std::string& dictionary_;
    std::int64_t nextNumber_;
    Report report_;
    EntryIndex entries_;
    // For each entry written: its pair's place (line above column) and the list.
    std::vector<std::uint64_t> places_;
    std::vector<bool> changedEntries_;  // for each entry written: whether a word of it was changed
    std::vector<std::size_t> listStarts_;  // the entry each list began at
    std::vector<Report> reports_;
    LeftOutReport leftOutReport_;
    std::vector<LeftOutReport> leftOutReports_;  // each list's, when set
    ChangeReport changeReport_;
    std::function<void(std::string_view)> sheetStart_;
    bool swap_ = false;
    bool lettersMayBeLost_ = false;
    NotWordsRule notWords_;
    std::uint64_t written_ = 0;
    std::uint64_t changes_ = 0;
    std::uint64_t changedPairs_ = 0;
    std::array<std::uint64_t, leftOutKinds> leftOut_{};
};

// "a Slovak side with a blank", ... for the summary.
std::string leftOutName(LeftOut why);

}  // namespace kvizor::import
