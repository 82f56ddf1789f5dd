// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/numbering_check.h"

#include "dictionary/entry_syntax.h"
#include "quiz/draw_range.h"
#include "tools/shared/message_text.h"
#include "tools/shared/tool_text.h"

#include <algorithm>
#include <limits>
#include <new>
#include <numeric>

namespace kvizor::check {

namespace {

// What a repeat's message shows of it: its first lines and the start of the words the
// quiz joins; a file with one number on every line must not make one line of the
// report as long as the file.
constexpr std::size_t linesShown = 10;
constexpr std::size_t joinedBytesShown = 200;

std::string numberRange(std::int64_t low, std::int64_t high)
{
    if (low == high)
        return tools::withArgs(tools::toolText("kvizor-check", "no entry is numbered %1"), {std::to_string(low)});
    return tools::withArgs(tools::toolText("kvizor-check", "no entries are numbered %1 to %2"),
                           {std::to_string(low), std::to_string(high)});
}

void appendCut(std::string& joined, std::string_view part, bool& cut)
{
    const std::size_t room = joinedBytesShown - std::min(joined.size(), joinedBytesShown);
    if (part.size() > room) cut = true;
    joined += part.substr(0, room);
}

}  // namespace

void NumberingCheck::add(std::int32_t number, std::uint64_t line, std::uint64_t column)
{
    // Entries are told apart by 32-bit indices; a dictionary with more than four
    // billion of them (some 25 GB) is more than the check can keep.
    if (numbers_.size() == std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    numbers_.push_back(number);
    last_ = {line, column};
}

void NumberingCheck::want(std::uint32_t index, std::optional<std::uint32_t> repeat)
{
    wanted_.push_back({index, repeat});
}

void NumberingCheck::analyse(bool countKnown)
{
    if (numbers_.empty()) return;
    const std::int32_t count = numbers_.back();
    const DrawRange range(count);
    auto drawn = [&](std::int32_t number) { return !countKnown || range.contains(number); };
    const auto entries = static_cast<std::uint32_t>(numbers_.size());

    // The entries by number; entries that share one stay in file order. A file in
    // order, the usual one, is that order already and needs no second list.
    const bool inOrder = std::is_sorted(numbers_.begin(), numbers_.end());
    std::vector<std::uint32_t> sorted;
    if (!inOrder) {
        sorted.resize(entries);
        std::iota(sorted.begin(), sorted.end(), std::uint32_t{0});
        std::sort(sorted.begin(), sorted.end(), [&](std::uint32_t a, std::uint32_t b) {
            return numbers_[a] != numbers_[b] ? numbers_[a] < numbers_[b] : a < b;
        });
    }
    auto byNumber = [&](std::size_t k) { return inOrder ? static_cast<std::uint32_t>(k) : sorted[k]; };

    repeated_.assign(entries, false);
    std::int64_t nextExpected = 1;  // the lowest drawn number not yet seen, for the gaps
    for (std::size_t from = 0; from < entries;) {
        const std::int32_t number = numbers_[byNumber(from)];
        std::size_t to = from;
        while (to < entries && numbers_[byNumber(to)] == number) ++to;

        if (countKnown && count > 0 && range.contains(number)) {
            if (number > nextExpected) {
                findings_.push_back(
                    {Kind::gap, byNumber(from),
                     tools::withArgs(tools::toolText("kvizor-check", "%1: drawing one asks an empty question"),
                                     {numberRange(nextExpected, number - 1)})});
                want(byNumber(from));
            }
            nextExpected = std::int64_t{number} + 1;
        }
        if (to - from > 1 && drawn(number)) {
            const auto repeat = static_cast<std::uint32_t>(repeats_.size());
            repeats_.push_back(Repeat{number, to - from, {}, {}, {}, false, false});
            for (std::size_t i = from; i < to; ++i) {
                repeated_[byNumber(i)] = true;
                want(byNumber(i), repeat);
            }
            findings_.push_back({Kind::repeat, byNumber(from + 1), {}, repeat});
        }
        from = to;
    }
    sorted = {};
    // Each finding at its own entry: in file order.
    std::sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) { return a.at < b.at; });

    countKnown_ = countKnown;
    count_ = count;
    for (std::uint32_t i = 0; i < entries && !orderFindings_; ++i) orderFindings_ = orderFinding(i, numbers_[i], 0).has_value();
    previous_.reset();
    // One place a wanted entry, in file order, for the second reading to fill in.
    std::sort(wanted_.begin(), wanted_.end(), [](const Wanted& a, const Wanted& b) {
        return a.index != b.index ? a.index < b.index : a.repeat > b.repeat;
    });
    wanted_.erase(std::unique(wanted_.begin(), wanted_.end(),
                              [](const Wanted& a, const Wanted& b) { return a.index == b.index; }),
                  wanted_.end());
    places_.assign(wanted_.size(), Place{});
}

bool NumberingCheck::revisit(std::size_t index, std::int32_t number, std::uint64_t line, std::uint64_t column,
                             std::string_view lineText)
{
    if (index >= numbers_.size() || numbers_[index] != number) return false;
    if (nextWanted_ == wanted_.size() || wanted_[nextWanted_].index != index) return true;
    const Wanted& wanted = wanted_[nextWanted_];
    places_[nextWanted_++] = {line, column};
    if (wanted.repeat) {
        Repeat& repeat = repeats_[*wanted.repeat];
        if (repeat.lines.size() < linesShown) repeat.lines.push_back(line);
        const SplitText parts = splitEntryText(lineText);
        appendCut(repeat.joinedFirst, parts.firstPart, repeat.firstCut);
        appendCut(repeat.joinedSecond, parts.secondPart, repeat.secondCut);
    }
    return true;
}

NumberingCheck::Place NumberingCheck::placeOf(std::uint32_t index) const
{
    auto at = std::lower_bound(wanted_.begin(), wanted_.end(), index,
                               [](const Wanted& wanted, std::uint32_t i) { return wanted.index < i; });
    if (at == wanted_.end() || at->index != index) return {};
    return places_[static_cast<std::size_t>(at - wanted_.begin())];
}

std::string NumberingCheck::repeatMessage(const Repeat& repeat) const
{
    std::string lines;
    for (std::size_t i = 0; i < repeat.lines.size(); ++i) {
        const bool last = i + 1 == repeat.lines.size() && repeat.entries == repeat.lines.size();
        if (i > 0) lines += last ? tools::toolText("kvizor-check", " and ") : ", ";
        lines += std::to_string(repeat.lines[i]);
    }
    if (repeat.entries > repeat.lines.size())
        lines += tools::withArgs(tools::toolText("kvizor-check", " and %1 more"),
                                 {std::to_string(repeat.entries - repeat.lines.size())});
    return tools::withArgs(
        tools::toolText("kvizor-check", "number %1 is on lines %2: the quiz joins them into %3 and %4"),
        {std::to_string(repeat.number), lines, quotedWord(repeat.joinedFirst) + (repeat.firstCut ? "..." : ""),
         quotedWord(repeat.joinedSecond) + (repeat.secondCut ? "..." : "")});
}

void NumberingCheck::finish(std::vector<Diagnostic>& out) const
{
    for (const Finding& finding : findings_) {
        const Place at = placeOf(finding.at);
        std::string message = finding.message;
        if (finding.kind == Kind::repeat) message = repeatMessage(repeats_[finding.repeat]);
        out.push_back({Severity::warning, at.line, at.column, std::move(message)});
    }
}

// An entry that is never drawn is not also out of order, and the entries after it are
// held against the last entry that is drawn, so one stray number gives one line. With
// a count below 1 the error about the count says it all. `previous_` is the last entry
// drawn before this one.
std::optional<std::string> NumberingCheck::orderFinding(std::uint32_t index, std::int32_t number, std::uint64_t line)
{
    if (countKnown_ && !DrawRange(count_).contains(number)) {
        if (count_ <= 0) return std::nullopt;
        return tools::withArgs(
            tools::toolText("kvizor-check",
                            "number %1 is never drawn: the program draws 1 to %2, the number on the last entry"),
            {std::to_string(number), std::to_string(count_)});
    }
    std::optional<std::string> finding;
    if (previous_ && number < previous_->number && !repeated_[index])
        finding = tools::withArgs(
            tools::toolText("kvizor-check", "number %1 comes after %2 on line %3: out of order"),
            {std::to_string(number), std::to_string(previous_->number), std::to_string(previous_->line)});
    previous_ = Previous{number, line};
    return finding;
}

bool NumberingCheck::orderFindingsAt(std::size_t index, std::int32_t number, std::uint64_t line,
                                     std::uint64_t column, std::vector<Diagnostic>& out)
{
    if (index >= numbers_.size() || numbers_[index] != number) return false;
    if (auto message = orderFinding(static_cast<std::uint32_t>(index), number, line))
        out.push_back({Severity::warning, line, column, std::move(*message)});
    return true;
}

std::optional<Diagnostic> NumberingCheck::countFinding() const
{
    if (numbers_.empty()) return std::nullopt;
    const std::int32_t count = numbers_.back();
    auto at = [&](Severity severity, std::string message) {
        return Diagnostic{severity, last_.line, last_.column, std::move(message)};
    };
    if (count > 0)
        return at(Severity::note,
                  tools::withArgs(tools::toolText("kvizor-check", "count %1: the program draws numbers 1 to %1"),
                                  {std::to_string(count)}));
    if (count == 0)
        return at(Severity::error,
                  tools::toolText("kvizor-check", "the last entry is numbered 0: every question asks number 1"));
    return at(Severity::error,
              tools::withArgs(
                  tools::toolText("kvizor-check",
                                  "the last entry is numbered %1: the draw wraps around to some 4 billion numbers and "
                                  "almost every question is empty"),
                  {std::to_string(count)}));
}

}  // namespace kvizor::check
