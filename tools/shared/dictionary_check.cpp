// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/dictionary_check.h"

#include "dictionary/number_syntax.h"
#include "text/utf8.h"
#include "tools/shared/byte_survey.h"
#include "tools/shared/entry_reading.h"
#include "tools/shared/entry_text_check.h"
#include "tools/shared/file_findings.h"
#include "tools/shared/finding_merge.h"
#include "tools/shared/list_shape.h"
#include "tools/shared/message_text.h"
#include "tools/shared/numbering_check.h"
#include "tools/shared/numbering_readings.h"
#include "tools/shared/tool_text.h"
#include "tools/shared/utf8_sequence.h"

#include <algorithm>
#include <optional>

namespace kvizor::check {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The state of one check as the entries go by.
class DictionaryCheck {
public:
    explicit DictionaryCheck(const std::string& path) : path_(path) {}

    // First reading: every entry in file order.
    void entry(const Entry& entry)
    {
        ++entries_;
        const TextPlace textPlace{entry.line, entry.column + entry.numberRunLength};
        const std::optional<std::int32_t> number = judgedNumber(entry);
        if (!entry.number && isUnnumbered(entry)) {
            // A list without numbers gives one finding for all its lines, whose texts
            // the program never gets to.
            invalid_ = true;
            ++unnumbered_;
            return;
        }
        if (!entry.number) {
            invalid_ = true;
            if (startsWithByteOrderMark(entry)) {
                byteOrderMark_ = true;
            } else {
                located_.push_back(
                    {Severity::error, entry.line, entry.column,
                     tools::withArgs(tools::toolText("kvizor-check",
                                                     "invalid number %1: every pass of the program fails with "
                                                     "\"Invalid numeric input\""),
                                     {quotedWord(entry.numberRunText())})});
            }
        }
        surveyUtf8(entry, textPlace);
        if (!number) return;
        checkEntryText(entry.lineText, textPlace, located_);
        numbering_.add(*number, entry.line, entry.column);
    }

    // Between the readings: the numbering findings, and whether they need a second.
    bool analyse()
    {
        numbering_.analyse(!invalid_);
        return numbering_.needsSecondReading();
    }

    // Second reading, when the findings need it: every entry again, for their places
    // and words. The failure that ended it, if one did.
    std::optional<InOutError> revisit(FileAccess& access)
    {
        if (!analyse()) return std::nullopt;
        const LaterReading second = revisitForNumbering(path_, access, numbering_, judgedNumber);
        if (!second.failure && !second.same) changed_ = true;
        return second.failure;
    }

    // The findings, in the order of their places and then those about the file as a
    // whole, to `report`. Entries out of order or never drawn are found in a last
    // reading, one by one as they are reported, and kept nowhere.
    void finish(std::optional<InOutError> failure, const ByteSurvey& survey, FileAccess& access, const Report& report)
    {
        if (survey.loneCarriageReturns > 0 && survey.loneCarriageReturns >= survey.lineFeeds)
            located_.push_back(loneCarriageReturnFinding(path_, survey));
        if (unnumbered_ > 0)
            located_.push_back(unnumberedListFinding(path_, listShape_, unnumbered_, firstUnnumbered_.line,
                                                     firstUnnumbered_.column));
        const bool utf8Text = utf8Lines_ > 0 && !notUtf8_;
        if (byteOrderMark_) located_.push_back(byteOrderMarkFinding(path_, utf8Text));
        if (utf8Text) located_.push_back(utf8Finding(path_, utf8Lines_, firstUtf8_.line, firstUtf8_.column));
        if (!failure) numbering_.finish(located_);

        // A finding of the last reading comes after those of the others at its place.
        FindingMerge merge(std::move(located_), report);
        if (!failure && !changed_ && numbering_.hasOrderFindings()) {
            const LaterReading last = writeLastReading(path_, access, numbering_, true, judgedNumber, {}, merge);
            failure = last.failure;
            if (!failure && !last.same) changed_ = true;
        }
        merge.finish();

        if (failure) {
            report({Severity::error, 0, 0, failure->what()});
        } else if (changed_) {
            report({Severity::error, 0, 0,
                    tools::toolText("kvizor-check", "the file changed while it was checked: check it again")});
        } else if (entries_ == 0) {
            report({Severity::error, 0, 0, tools::toolText("kvizor-check", "no entries: every question is empty")});
        } else if (!invalid_) {
            if (auto count = numbering_.countFinding()) report(*count);
        }
    }

private:
    // The file is taken for UTF-8 only when all of it is well-formed UTF-8 and some of
    // it is more than ASCII: code page 1250 letters form a UTF-8 sequence here and there
    // ("čšť" is E8 9A 9D), but the rest of a file's letters give them away. Bytes outside
    // the entries' numbers and texts are blanks and line ends, which are ASCII.
    void surveyUtf8(const Entry& entry, TextPlace textPlace)
    {
        if (notUtf8_) return;
        if (!text::isWellFormedUtf8(entry.numberRunText()) || !text::isWellFormedUtf8(entry.lineText)) {
            notUtf8_ = true;
            return;
        }
        if (auto at = findUtf8Sequence(entry.lineText)) {
            if (utf8Lines_++ == 0) firstUtf8_ = TextPlace{textPlace.line, textPlace.column + *at};
        }
    }

    static bool startsWithByteOrderMark(const Entry& entry)
    {
        return entry.line == 1 && entry.column == 1 && entry.numberRunText().starts_with(byteOrderMark);
    }

    // The entry's number; an entry behind a byte-order mark is judged as it will read
    // once the mark is gone.
    static std::optional<std::int32_t> judgedNumber(const Entry& entry)
    {
        if (!entry.number && startsWithByteOrderMark(entry))
            return parseEntryNumber(entry.numberRunText().substr(byteOrderMark.size()));
        return entry.number;
    }

    // A line of a list: the file's first line has no number at all (a header row or a
    // pair of words), and neither has this one.
    bool isUnnumbered(const Entry& entry)
    {
        std::string_view run = entry.numberRunText();
        if (startsWithByteOrderMark(entry)) run.remove_prefix(byteOrderMark.size());
        if (startsLikeNumber(run)) return false;
        if (entries_ == 1) {
            std::string line(run);
            line += entry.lineText;
            listShape_ = listShape(line);
            firstUnnumbered_ = {entry.line, entry.column};
        }
        return !listShape_.empty();
    }

    std::string path_;
    std::vector<Diagnostic> located_;
    NumberingCheck numbering_;
    std::uint64_t entries_ = 0;
    bool changed_ = false;
    bool invalid_ = false;
    bool byteOrderMark_ = false;
    std::uint64_t unnumbered_ = 0;
    std::string listShape_;  // set when the first line has no number
    TextPlace firstUnnumbered_;
    std::uint64_t utf8Lines_ = 0;  // lines whose text holds a UTF-8 sequence
    TextPlace firstUtf8_;
    bool notUtf8_ = false;  // some byte is part of no well-formed UTF-8 sequence
};

}  // namespace

void checkDictionary(const std::string& path, FileAccess& access, const Report& report)
{
    DictionaryCheck check(path);
    ByteSurvey survey;
    try {
        survey = surveyBytes(path, access);
    } catch (const InOutError& failure) {
        check.finish(failure, survey, access, report);
        return;
    }
    // Read as entries, UTF-16 is one invalid number followed by noise: its finding
    // says it all.
    if (!survey.utf16.empty()) {
        report(utf16Finding(path, survey.utf16));
        return;
    }

    std::optional<InOutError> failure = readEntries(path, access, [&](const Entry& entry) { check.entry(entry); });
    if (!failure) failure = check.revisit(access);
    check.finish(failure, survey, access, report);
}

std::vector<Diagnostic> checkDictionary(const std::string& path, FileAccess& access)
{
    std::vector<Diagnostic> all;
    checkDictionary(path, access, [&](const Diagnostic& finding) { all.push_back(finding); });
    return all;
}

}  // namespace kvizor::check
