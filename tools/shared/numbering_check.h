// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the numbers of the entries do to the draws. The program draws a number from 1
// to the number on the last entry (its count) and asks every entry that carries it,
// joined into one question; numbers that no entry carries ask an empty question and
// entries outside the range are never asked.
//
// The check keeps the entries' numbers only, four bytes an entry, in file order. The
// places and words that the findings about gaps and repeats name are taken from a
// second reading of the file, and only for the entries they are about; the findings
// about order, which can be one on every entry, are made in a last reading and kept
// by nobody but the caller: so a large dictionary costs a small fraction of its size,
// however long its lines are and in whatever order its numbers come.

#include "tools/shared/diagnostic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvizor::check {

class NumberingCheck {
public:
    // First reading: one entry with a valid number, in file order.
    void add(std::int32_t number, std::uint64_t line, std::uint64_t column);

    // Works out the findings about gaps, repeats, order and entries never drawn.
    // `countKnown` is false when the program fails on the file (an invalid number)
    // and so draws nothing: then only the repeats and the order are judged.
    void analyse(bool countKnown);

    // Whether the findings need the second reading for their places and words.
    bool needsSecondReading() const { return !wanted_.empty(); }

    // Second reading: the entry that was added as the `index`-th (from 0), read again.
    // False when it is not the entry of the first reading: the file has changed.
    bool revisit(std::size_t index, std::int32_t number, std::uint64_t line, std::uint64_t column,
                 std::string_view lineText);
    // Whether `revisited` entries are all that the first reading added.
    bool revisitedAll(std::size_t revisited) const { return revisited == numbers_.size(); }

    // Appends the findings about gaps and repeats, once analysed (and revisited when
    // needed).
    void finish(std::vector<Diagnostic>& out) const;

    // Whether some entry is out of order or never drawn. Those findings, one an entry,
    // are not kept: a last reading gives them with their places, entry by entry, so
    // that a million entries in reverse order take no more memory than in order.
    bool hasOrderFindings() const { return orderFindings_; }
    // Last reading, after the second: the entry added as the `index`-th (from 0), read
    // again at `line` and `column`; appends the finding about its order, if it has one.
    // False when it is not the entry of the first reading: the file has changed.
    bool orderFindingsAt(std::size_t index, std::int32_t number, std::uint64_t line, std::uint64_t column,
                         std::vector<Diagnostic>& out);

    // The count the program draws from, at the last entry: a note, or an error when it
    // is below 1. None without entries.
    std::optional<Diagnostic> countFinding() const;

private:
    struct Place {
        std::uint64_t line = 0;
        std::uint64_t column = 0;
    };
    // The entries that share one drawn number, and what the quiz makes of them.
    struct Repeat {
        std::int32_t number = 0;
        std::uint64_t entries = 0;
        std::vector<std::uint64_t> lines;  // the first few
        std::string joinedFirst;           // both cut short at a length a message can show
        std::string joinedSecond;
        bool firstCut = false;
        bool secondCut = false;
    };
    enum class Kind { gap, repeat };
    struct Finding {
        Kind kind;
        std::uint32_t at;  // the entry it is reported at
        std::string message;
        std::uint32_t repeat = 0;  // repeat: its index in repeats_
    };
    // The last entry drawn before the one the last reading is at.
    struct Previous {
        std::int32_t number = 0;
        std::uint64_t line = 0;
    };
    // An entry whose place the findings need; `repeat` when it is one of a repeat.
    struct Wanted {
        std::uint32_t index;
        std::optional<std::uint32_t> repeat;
    };

    void want(std::uint32_t index, std::optional<std::uint32_t> repeat = std::nullopt);
    Place placeOf(std::uint32_t index) const;
    std::string repeatMessage(const Repeat& repeat) const;
    std::optional<std::string> orderFinding(std::uint32_t index, std::int32_t number, std::uint64_t line);

    std::vector<std::int32_t> numbers_;
    Place last_;
    std::vector<Finding> findings_;
    std::vector<Repeat> repeats_;
    std::vector<Wanted> wanted_;  // sorted by index once analysed
    std::vector<Place> places_;   // beside wanted_
    std::size_t nextWanted_ = 0;
    std::vector<bool> repeated_;  // by entry: one of a repeat, judged by the repeat alone
    bool countKnown_ = false;
    std::int32_t count_ = 0;
    bool orderFindings_ = false;
    std::optional<Previous> previous_;
};

}  // namespace kvizor::check
