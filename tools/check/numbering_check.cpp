#include "tools/check/numbering_check.h"

#include "tools/check/message_text.h"

#include <algorithm>
#include <numeric>

namespace kvizor::check {

bool isDrawn(std::int32_t number, std::int32_t count)
{
    if (count > 0) return number >= 1 && number <= count;
    if (count == 0) return number == 1;
    return number <= count || number > 0;
}

void NumberingCheck::add(std::int32_t number, std::uint64_t line, std::uint64_t column, std::string firstPart,
                         std::string secondPart)
{
    records_.push_back({number, line, column, std::move(firstPart), std::move(secondPart)});
}

namespace {

std::string numberRange(std::int64_t low, std::int64_t high)
{
    if (low == high) return "no entry is numbered " + std::to_string(low);
    return "no entries are numbered " + std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

void NumberingCheck::finish(bool countKnown, std::vector<Diagnostic>& out) const
{
    if (records_.empty()) return;
    const std::int32_t count = records_.back().number;
    auto drawn = [&](std::int32_t number) { return !countKnown || isDrawn(number, count); };
    auto report = [&](Severity severity, const Record& at, std::string message) {
        out.push_back({severity, at.line, at.column, std::move(message)});
    };

    // The records by number; entries that share one stay in file order.
    std::vector<std::size_t> byNumber(records_.size());
    std::iota(byNumber.begin(), byNumber.end(), std::size_t{0});
    std::stable_sort(byNumber.begin(), byNumber.end(),
                     [&](std::size_t a, std::size_t b) { return records_[a].number < records_[b].number; });

    std::vector<bool> repeated(records_.size(), false);
    std::int64_t nextExpected = 1;  // the lowest drawn number not yet seen, for the gaps
    for (std::size_t from = 0; from < byNumber.size();) {
        const std::int32_t number = records_[byNumber[from]].number;
        std::size_t to = from;
        while (to < byNumber.size() && records_[byNumber[to]].number == number) ++to;
        const Record& first = records_[byNumber[from]];

        if (countKnown && count > 0 && number >= 1 && number <= count) {
            if (number > nextExpected)
                report(Severity::warning, first,
                       numberRange(nextExpected, number - 1) + ": drawing one asks an empty question");
            nextExpected = std::int64_t{number} + 1;
        }
        if (to - from > 1 && drawn(number)) {
            std::string lines;
            std::string joinedFirst;
            std::string joinedSecond;
            for (std::size_t i = from; i < to; ++i) {
                const Record& record = records_[byNumber[i]];
                repeated[byNumber[i]] = true;
                if (i > from) lines += i + 1 == to ? " and " : ", ";
                lines += std::to_string(record.line);
                joinedFirst += record.firstPart;
                joinedSecond += record.secondPart;
            }
            report(Severity::warning, records_[byNumber[from + 1]],
                   "number " + std::to_string(number) + " is on lines " + lines + ": the quiz joins them into " +
                       quotedWord(joinedFirst) + " and " + quotedWord(joinedSecond));
        }
        from = to;
    }

    // An entry that is never drawn is not also out of order, and the entries after it
    // are held against the last entry that is drawn, so one stray number gives one line.
    // With a count below 1 the error about the count says it all.
    const Record* previous = nullptr;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& record = records_[i];
        if (!drawn(record.number)) {
            if (count > 0)
                report(Severity::warning, record,
                       "number " + std::to_string(record.number) + " is never drawn: the program draws 1 to " +
                           std::to_string(count) + ", the number on the last entry");
            continue;
        }
        if (previous && record.number < previous->number && !repeated[i])
            report(Severity::warning, record,
                   "number " + std::to_string(record.number) + " comes after " + std::to_string(previous->number) +
                       " on line " + std::to_string(previous->line) + ": out of order");
        previous = &record;
    }
}

std::optional<Diagnostic> NumberingCheck::countFinding() const
{
    if (records_.empty()) return std::nullopt;
    const Record& last = records_.back();
    const std::int32_t count = last.number;
    auto at = [&](Severity severity, std::string message) {
        return Diagnostic{severity, last.line, last.column, std::move(message)};
    };
    if (count > 0)
        return at(Severity::note,
                  "count " + std::to_string(count) + ": the program draws numbers 1 to " + std::to_string(count));
    if (count == 0) return at(Severity::error, "the last entry is numbered 0: every question asks number 1");
    return at(Severity::error, "the last entry is numbered " + std::to_string(count) +
                                   ": the draw wraps around to some 4 billion numbers and almost every question is empty");
}

}  // namespace kvizor::check
