// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/pair_collector.h"

#include "text/code_page_1250.h"
#include "tools/import/word_cleaner.h"

#include <array>
#include <charconv>
#include <vector>

namespace kvizor::import {

namespace {

using check::Diagnostic;
using check::Severity;

// The code page 1250 bytes of the letters that only Slovak of the two languages has.
const std::array<bool, 256>& slovakLetterBytes()
{
    // Built once, on the first call, so that testing a word is one lookup a byte.
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> bytes{};
        for (const char32_t letter : std::u32string_view(U"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"))
            bytes[*text::encodeCp1250(letter)] = true;
        return bytes;
    }();
    return table;
}

bool hasSlovakLetters(std::string_view cp1250)
{
    const auto& table = slovakLetterBytes();
    for (const char byte : cp1250)
        if (table[static_cast<unsigned char>(byte)]) return true;
    return false;
}

std::string quoted(std::string_view cp1250)
{
    std::string text = "\"";
    text += text::utf8FromCp1250(cp1250);
    text += '"';
    return text;
}

}  // namespace

std::string_view leftOutName(LeftOut why)
{
    switch (why) {
    case LeftOut::slovakBlank: return "a Slovak side with a blank";
    case LeftOut::emptySide: return "an empty side";
    case LeftOut::noSecondField: return "no second field";
    case LeftOut::noForm: return "a character with no plain form";
    }
    return "";
}

std::uint64_t PairCollector::leftOutTotal() const
{
    std::uint64_t total = 0;
    for (const std::uint64_t count : leftOut_) total += count;
    return total;
}

void PairCollector::leave(LeftOut why, Place at, std::string message)
{
    ++leftOut_[static_cast<std::size_t>(why)];
    if (leftOutReport_) leftOutReport_(Diagnostic{Severity::warning, at.line, at.column, message});
    report_(Diagnostic{Severity::warning, at.line, at.column, "pair left out: " + std::move(message)});
}

void PairCollector::pair(const RawPair& pair)
{
    if (!pair.hasSecondField) {
        leave(LeftOut::noSecondField, pair.place, "no second field");
        return;
    }
    std::vector<Diagnostic> changes;
    const CleanWord english = cleanWord(pair.english, changes);
    const CleanWord slovak = cleanWord(pair.slovak, changes);
    for (const CleanWord* side : {&english, &slovak}) {
        if (side->hasNoForm) {
            leave(LeftOut::noForm, side->noFormPlace,
                  side->noFormCharacter + " has no form in code page 1250, plain or not");
            return;
        }
    }
    if (english.bytes.empty() || slovak.bytes.empty()) {
        const bool englishEmpty = english.bytes.empty();
        leave(LeftOut::emptySide, englishEmpty ? pair.english.start : pair.slovak.start,
              englishEmpty ? "the English side is empty" : "the Slovak side is empty");
        return;
    }
    if (slovak.bytes.find(' ') != std::string::npos) {
        leave(LeftOut::slovakBlank, pair.slovak.start,
              "the Slovak side " + quoted(slovak.bytes) +
                  " holds a blank: only the English side can be a phrase, as the quiz splits a line at its last "
                  "blank");
        return;
    }
    for (const Diagnostic& change : changes) report_(change);
    if (!changes.empty()) ++changed_;

    // Once the Slovak side has shown Slovak letters, the columns are the right way round.
    if (slovakLettersInSlovak_ == 0) {
        if (hasSlovakLetters(english.bytes) && slovakLettersInEnglish_++ == 0) {
            firstSlovakInEnglish_ = pair.english.start;
            firstSlovakWord_ = english.bytes;
        }
        if (hasSlovakLetters(slovak.bytes)) ++slovakLettersInSlovak_;
    }

    char number[24];
    const auto end = std::to_chars(number, number + sizeof number, nextNumber_++).ptr;
    dictionary_.append(number, end);
    dictionary_ += ' ';
    dictionary_ += english.bytes;
    dictionary_ += ' ';
    dictionary_ += slovak.bytes;
    dictionary_ += '\n';
    ++written_;
}

void PairCollector::beginList()
{
    // The kept word and place need no reset: endList reads them only after the count has left 0,
    // which sets them anew.
    slovakLettersInEnglish_ = 0;
    slovakLettersInSlovak_ = 0;
}

void PairCollector::endList(bool columnsNamed, bool swapped)
{
    // One pair with Slovak letters on the Slovak side is enough to keep silent. A list of just
    // "mačka" and "cat", read in that order, has counts 1 and 0 and is warned about.
    if (columnsNamed || slovakLettersInEnglish_ == 0 || slovakLettersInSlovak_ > 0) return;
    const std::string column = swapped ? "second" : "first";
    report_(Diagnostic{Severity::warning, firstSlovakInEnglish_.line, firstSlovakInEnglish_.column,
                       "only the " + column + " column has Slovak letters (" + quoted(firstSlovakWord_) +
                           "), yet it is read as English: " +
                           (swapped ? "without --swap" : "with --swap") + " the columns are read the other way round"});
}

}  // namespace kvizor::import
