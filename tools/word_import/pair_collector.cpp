// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/pair_collector.h"

#include "text/code_page_1250.h"
#include "text/utf8.h"
#include "tools/word_import/field_characters.h"
#include "tools/word_import/not_words.h"
#include "tools/word_import/word_cleaner.h"
#include "tools/shared/tool_text.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace kvizor::import {

namespace {

using check::Diagnostic;
using check::Severity;

// U+FFFD: what decoding puts where the file's bytes were damaged.
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

std::string quoted(std::string_view cp1250)
{
    std::string text = "\"";
    text += text::utf8FromCp1250(cp1250);
    text += '"';
    return text;
}

// Where in the field the first U+FFFD is, when it holds one.
std::optional<Place> damagedPlace(const FieldText& field)
{
    if (field.raw.find(replacementCharacter) == std::string_view::npos) return std::nullopt;
    FieldCharacters characters(field);
    char32_t c = 0;
    Place at;
    while (characters.next(c, at))
        if (c == 0xFFFD) return at;
    return field.start;
}

bool isLetterByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

// Where a "?" stands inside a word ("ma?ka", "?ervený"), as it does where a program
// saved letters its encoding lacked. A "?" after a word ends a question and is kept.
// On the Slovak side, whose words end in no question, a "?" beside a letter too ("k??").
std::optional<Place> lostLetterPlace(const FieldText& field, bool slovak)
{
    const std::string_view raw = field.raw;
    auto letterOrLost = [&](std::size_t at) { return isLetterByte(raw[at]) || (slovak && raw[at] == '?'); };
    for (std::size_t at = raw.find('?'); at != std::string_view::npos; at = raw.find('?', at + 1)) {
        const bool letterAfter = at + 1 < raw.size() && letterOrLost(at + 1);
        const bool wordStart = at == 0 || raw[at - 1] == ' ';
        const bool letterBefore = at > 0 && letterOrLost(at - 1);
        const bool lost = slovak ? letterAfter || letterBefore : letterAfter && (letterBefore || wordStart);
        if (!lost) continue;
        FieldCharacters characters(field);
        char32_t c = 0;
        Place place;
        std::size_t questionMarks = 0;
        const auto before = static_cast<std::size_t>(std::count(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(at), '?'));
        while (characters.next(c, place))
            if (c == '?' && questionMarks++ == before) return place;
        return field.start;
    }
    return std::nullopt;
}

}  // namespace

std::string leftOutName(LeftOut why)
{
    switch (why) {
        case LeftOut::slovakBlank:
            return tools::toolText("kvizor-import", "a Slovak side with a blank");
        case LeftOut::emptySide:
            return tools::toolText("kvizor-import", "an empty side");
        case LeftOut::noSecondField:
            return tools::toolText("kvizor-import", "no second field");
        case LeftOut::noForm:
            return tools::toolText("kvizor-import", "a character with no plain form");
        case LeftOut::extraFields:
            return tools::toolText("kvizor-import", "more fields than the header names");
        case LeftOut::unclosedQuote:
            return tools::toolText("kvizor-import", "a quote never closed");
        case LeftOut::damaged:
            return tools::toolText("kvizor-import", "damaged text");
        case LeftOut::lostLetter:
            return tools::toolText("kvizor-import", "a letter lost as \"?\"");
        case LeftOut::notAnItem:
            return tools::toolText("kvizor-import", "a line that is no item of the list");
        case LeftOut::repeat:
            return tools::toolText("kvizor-import", "a repeat");
    }
    return "";
}

std::uint64_t PairCollector::leftOutTotal() const
{
    std::uint64_t total = 0;
    for (const std::uint64_t count : leftOut_) total += count;
    return total;
}

void PairCollector::leave(LeftOut why, Place at, std::string message, std::string symbol, std::uint64_t firstLine)
{
    ++leftOut_[static_cast<std::size_t>(why)];
    if (leftOutReport_) leftOutReport_(LeftOutNote{why, at, message, std::move(symbol), firstLine});
    report_(Diagnostic{Severity::warning, at.line, at.column,
                       tools::withArgs(tools::toolText("kvizor-import", "pair left out: %1"), {message})});
}

void PairCollector::setReport(Report report)
{
    report_ = report;
    reports_.push_back(std::move(report));
    listStarts_.push_back(places_.size());
    leftOutReport_ = nullptr;
    leftOutReports_.emplace_back();
}

void PairCollector::setLeftOutReport(LeftOutReport report)
{
    leftOutReport_ = report;
    if (!leftOutReports_.empty()) leftOutReports_.back() = std::move(report);
}

void PairCollector::finish()
{
    const std::vector<EntryIndex::Repeat> repeats = entries_.repeats();
    if (repeats.empty()) return;
    const std::size_t first = entries_.firstEntries();
    std::vector<bool> repeated(entries_.size() - first, false);
    for (const EntryIndex::Repeat& repeat : repeats) repeated[repeat.entry - first] = true;
    // The numbers the entries that stay take, from the first new one on.
    const std::int64_t firstNumber = nextNumber_ - static_cast<std::int64_t>(entries_.size() - first);
    std::vector<std::int64_t> numbers(repeated.size());
    std::int64_t next = firstNumber;
    for (std::size_t i = 0; i < repeated.size(); ++i) numbers[i] = repeated[i] ? 0 : next++;

    // The lines as they are, to be written again without the repeats.
    std::vector<EntryLine> lines;
    lines.reserve(entries_.size());
    const std::string_view all(dictionary_);
    std::size_t newStart = all.size();
    for (std::size_t line = 0; line < all.size();) {
        const std::size_t end = std::min(all.find('\n', line), all.size());
        const std::string_view text = all.substr(line, end - line);
        if (text.find_first_not_of(" \t\r\x1A") != std::string_view::npos) {
            if (lines.size() == first) newStart = line;
            lines.push_back(entryLine(text));
        }
        line = end + 1;
    }

    for (const EntryIndex::Repeat& repeat : repeats) {
        const std::string earlier = repeat.earlier < first ? std::string(lines[repeat.earlier].number)
                                                           : std::to_string(numbers[repeat.earlier - first]);
        const std::size_t entry = repeat.entry - first;
        const std::size_t list = static_cast<std::size_t>(
                                     std::upper_bound(listStarts_.begin(), listStarts_.end(), entry) - listStarts_.begin()) -
                                 1;
        report_ = reports_[list];
        leftOutReport_ = leftOutReports_[list];
        // Where the pair stood first in the person's own list, when that is this list.
        std::uint64_t firstLine = 0;
        if (repeat.earlier >= first) {
            const std::size_t earlierEntry = repeat.earlier - first;
            const auto earlierList = std::upper_bound(listStarts_.begin(), listStarts_.end(), earlierEntry) - listStarts_.begin() - 1;
            if (static_cast<std::size_t>(earlierList) == list) firstLine = places_[earlierEntry] >> 32;
        }
        leave(LeftOut::repeat, Place{places_[entry] >> 32, places_[entry] & 0xFFFFFFFF},
              tools::withArgs(tools::toolText("kvizor-import", "the same pair as entry %1"), {earlier}), {}, firstLine);
        --written_;
        if (changedEntries_[entry]) --changedPairs_;
    }

    std::string rebuilt;
    rebuilt.reserve(dictionary_.size());
    rebuilt.append(all.substr(0, newStart));
    for (std::size_t i = 0; i < repeated.size(); ++i) {
        if (repeated[i]) continue;
        char number[24];
        rebuilt.append(number, std::to_chars(number, number + sizeof number, numbers[i]).ptr);
        rebuilt += ' ';
        rebuilt += lines[first + i].text;
        rebuilt += '\n';
    }
    dictionary_.swap(rebuilt);
    nextNumber_ = next;
}

bool PairCollector::leftOutAsRead(const RawPair& pair)
{
    if (pair.notAnItem) {
        leave(LeftOut::notAnItem, pair.place,
              tools::toolText("kvizor-import",
                              "the line does not begin as the list's pairs do: a title or a note, not a pair"));
        return true;
    }
    for (const FieldText* side : {&pair.english, &pair.slovak}) {
        if (side == &pair.slovak && !pair.hasSecondField) break;
        if (const auto at = damagedPlace(*side)) {
            leave(LeftOut::damaged, *at,
                  tools::toolText(
                      "kvizor-import",
                      "damaged text: U+FFFD stands where the file's bytes could not be read as its encoding"));
            return true;
        }
    }
    for (const FieldText* side : {&pair.english, &pair.slovak}) {
        if (side == &pair.slovak && !pair.hasSecondField) break;
        const bool slovak = (side == &pair.slovak) != swap_;
        if (const auto at = lettersMayBeLost_ ? lostLetterPlace(*side, slovak) : std::nullopt) {
            leave(LeftOut::lostLetter, *at,
                  tools::withArgs(tools::toolText("kvizor-import",
                                                  "\"%1\": a \"?\" stands for a letter that the program which saved "
                                                  "the list could not write; save it again as UTF-8 or fix the word"),
                                  {std::string(side->raw)}));
            return true;
        }
    }
    if (pair.unclosedQuote) {
        leave(LeftOut::unclosedQuote, pair.unclosedQuotePlace,
              tools::toolText(
                  "kvizor-import",
                  "no quote closes the field this quote opens: close it, or double a quote that is part of the word"));
        return true;
    }
    if (pair.namedFields > 0 && pair.fields > pair.namedFields) {
        leave(LeftOut::extraFields, pair.extraField,
              tools::withArgs(
                  tools::toolText("kvizor-import",
                                  "%1 fields where the header names %2: quote a field that holds the separator, as in "
                                  "\"thank you, sir\""),
                  {std::to_string(pair.fields), std::to_string(pair.namedFields)}));
        return true;
    }
    if (!pair.hasSecondField) {
        leave(LeftOut::noSecondField, pair.place,
              pair.lookedFor.empty()
                  ? tools::toolText("kvizor-import", "no second field")
                  : tools::withArgs(tools::toolText("kvizor-import",
                                                    "no second field: the line holds no separator (looked for %1)"),
                                    {pair.lookedFor}));
        return true;
    }
    return false;
}

bool PairCollector::pair(const RawPair& found)
{
    if (leftOutAsRead(found)) return true;
    const FieldText& englishField = swap_ ? found.slovak : found.english;
    const FieldText& slovakField = swap_ ? found.english : found.slovak;
    std::vector<Diagnostic> changes;
    const CleanWord english = cleanWord(englishField, changes, &notWords_);
    const CleanWord slovak = cleanWord(slovakField, changes, &notWords_);
    for (const CleanWord* side : {&english, &slovak}) {
        if (side->hasNoForm) {
            leave(LeftOut::noForm, side->noFormPlace,
                  tools::withArgs(tools::toolText("kvizor-import", "%1 has no form in code page 1250, plain or not"),
                                  {side->noFormCharacter}),
                  side->noFormSymbol);
            return true;
        }
    }
    if (english.bytes.empty() || slovak.bytes.empty()) {
        const bool englishEmpty = english.bytes.empty();
        leave(LeftOut::emptySide, englishEmpty ? englishField.start : slovakField.start,
              englishEmpty ? tools::toolText("kvizor-import", "the English side is empty")
                           : tools::toolText("kvizor-import", "the Slovak side is empty"));
        return true;
    }
    if (slovak.bytes.find(' ') != std::string::npos) {
        leave(LeftOut::slovakBlank, slovakField.start,
              tools::withArgs(
                  tools::toolText("kvizor-import",
                                  "the Slovak side %1 holds a blank: only the English side can be a phrase, as the "
                                  "quiz splits a line at its last blank; move the note or the "
                                  "particle to the English side, as in \"to learn (sa)\" and "
                                  "\"učiť\""),
                  {quoted(slovak.bytes)}));
        return true;
    }

    char number[24];
    const auto end = std::to_chars(number, number + sizeof number, nextNumber_++).ptr;
    dictionary_.append(number, end);
    dictionary_ += ' ';
    const std::size_t textStart = dictionary_.size();
    dictionary_ += english.bytes;
    dictionary_ += ' ';
    dictionary_ += slovak.bytes;
    entries_.add(std::string_view(dictionary_).substr(textStart));
    dictionary_ += '\n';
    // The place is packed into one word, the line in the high half and the column in
    // the low, so that a million entries keep 8 bytes each for the repeats' warnings;
    // a line or column past 2^32 - 1 (a list of 4 GB on one line) is named as that.
    places_.push_back(std::min<std::uint64_t>(found.place.line, 0xFFFFFFFF) << 32 |
                      std::min<std::uint64_t>(found.place.column, 0xFFFFFFFF));
    ++written_;

    // In the order of their places in the file: with --swap the English word, cleaned
    // first, is the second column.
    std::stable_sort(changes.begin(), changes.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    for (const Diagnostic& change : changes) report_(change);
    if (changeReport_ && !changes.empty())
        changeReport_(ChangeNote{found.place, std::string(englishField.raw), std::string(slovakField.raw),
                                 text::utf8FromCp1250(english.bytes), text::utf8FromCp1250(slovak.bytes)});
    changes_ += changes.size();
    if (!changes.empty()) ++changedPairs_;
    changedEntries_.push_back(!changes.empty());
    if (found.namedFields == 0 && found.fields > 2) {
        report_(Diagnostic{Severity::warning, found.extraField.line, found.extraField.column,
                           std::to_string(found.fields) +
                               " fields: only the first two are read; quote a field that holds the separator"});
    }
    return true;
}

}  // namespace kvizor::import
