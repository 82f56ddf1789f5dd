// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/own_format_reader.h"

#include "dictionary/entry_syntax.h"
#include "text/lines.h"
#include "text/utf8.h"
#include "dictionary/entry_reader.h"
#include "dictionary/number_syntax.h"
#include "tools/shared/end_mark.h"

#include <algorithm>

namespace kvizor::import {

namespace {

constexpr std::size_t sampleLines = 500;

// The program's own blank (tools read entries as the program does), but a line end.
bool isBlankByte(char c) { return byte::isControlOrBlank(static_cast<unsigned char>(c)) && !text::isLineEnd(c); }

std::uint64_t characters(std::string_view utf8)
{
    return static_cast<std::uint64_t>(
        std::count_if(utf8.begin(), utf8.end(), text::startsCharacter));
}

struct NumberedLine {
    std::size_t numberStart = 0;  // offset of the number run in the line
    std::string_view run;
    std::string_view text;  // from the byte that ended the run
};

std::optional<NumberedLine> numbered(std::string_view line)
{
    NumberedLine result;
    std::size_t at = 0;
    while (at < line.size() && isBlankByte(line[at])) ++at;
    if (at == line.size()) return std::nullopt;
    std::size_t end = at;
    while (end < line.size() && static_cast<unsigned char>(line[end]) > 32 && end - at < maxNumberLength) ++end;
    result.numberStart = at;
    result.run = line.substr(at, end - at);
    result.text = line.substr(end);
    return result;
}

}  // namespace

bool looksLikeOwnFormat(std::string_view text)
{
    text::Lines lines(tools::bytesBeforeEndMark(text));
    std::string_view line;
    std::size_t seen = 0;
    while (seen < sampleLines && lines.next(line)) {
        const auto entry = numbered(line);
        if (!entry) continue;
        ++seen;
        if (!parseEntryNumber(entry->run) || !entry->text.starts_with(' ')) return false;
        if (line.find('\t') != std::string_view::npos) return false;
    }
    return seen > 0;
}

void readOwnFormat(std::string_view text, PairSink& sink, ReadOutcome& outcome)
{
    outcome.sidesDecided = true;  // the program's own format says which side is which
    // The lines before the Ctrl-Z where the program's reader stops; any Ctrl-Z before it
    // is a byte of an entry's text. (A lone carriage return, which ends a line here and
    // not in the program, can put one among the blank bytes of the next line.)
    text::Lines lines(tools::bytesBeforeEndMark(text));
    std::string_view line;
    while (lines.next(line)) {
        const auto entry = numbered(line);
        if (!entry) continue;
        const std::uint64_t lineNumber = lines.lineNumber();
        // A part the text is too short to hold is placed at the line's end.
        auto field = [&](std::string_view part) {
            const std::size_t offset =
                part.data() == nullptr ? line.size() : static_cast<std::size_t>(part.data() - line.data());
            return FieldText{part, Place{lineNumber, 1 + characters(line.substr(0, offset))}};
        };
        RawPair pair;
        pair.place = Place{lineNumber, 1 + characters(line.substr(0, entry->numberStart))};
        // The program's own split, whose parts lie in the line.
        const SplitText split = splitEntryText(entry->text);
        pair.english = field(split.firstPart);
        pair.hasSecondField = split.hasSplit();
        if (split.hasSplit()) pair.slovak = field(split.secondPart);
        if (!sink.pair(pair)) return;
    }
}

}  // namespace kvizor::import
