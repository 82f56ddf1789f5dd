// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/word_cleaner.h"

#include "text/blanks.h"
#include "text/code_page_1250.h"
#include "text/utf8.h"
#include "tools/word_import/character_folding.h"
#include "tools/word_import/field_characters.h"
#include "tools/word_import/not_words.h"
#include "tools/word_import/plain_word.h"
#include "tools/shared/tool_text.h"

#include <QChar>

#include <algorithm>
#include <cstdio>

namespace kvizor::import {

namespace {

using check::Diagnostic;
using check::Severity;

// Unicode white space counts as blank, the non-breaking spaces included: inside a
// word they are invisible and cannot be typed.
bool isBlank(char32_t c) { return text::isWhiteSpace(c); }

// Control characters (Ctrl-Z among them) and invisible format characters (zero-width
// spaces and joiners, a byte-order mark inside the text, the soft hyphen).
bool isInvisible(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    return c >= 0xA0 && QChar::category(c) == QChar::Other_Format;
}

// "ñ" (U+00F1): the character as the terminal shows it, when it can show it.
std::string shown(std::u32string_view cluster)
{
    bool visible = true;
    for (const char32_t c : cluster) visible = visible && !isInvisible(c);
    std::string text;
    if (visible) {
        text += '"';
        for (const char32_t c : cluster) text::appendUtf8(c, text);
        text += "\" ";
    }
    text += '(';
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        if (i > 0) text += ' ';
        text += codePointName(cluster[i]);
    }
    text += ')';
    return text;
}

std::string blankName(char32_t c)
{
    switch (c) {
        case ' ':
            return tools::toolText("kvizor-import", "a blank");
        case '\t':
            return tools::toolText("kvizor-import", "a tab");
        case '\n':
        case '\r':
            return tools::toolText("kvizor-import", "a line break");
        case 0xA0:
            return tools::toolText("kvizor-import", "a non-breaking space (U+00A0)");
        default:
            return tools::withArgs(tools::toolText("kvizor-import", "white space %1"),
                                   {shown(std::u32string_view(&c, 1))});
    }
}

// A run of blank characters as the word has it. The blanks that HTML tags stand for
// are counted apart: they part words as the card showed them, which is no change.
struct BlankRun {
    std::size_t length = 0;  // the blank characters of the text
    std::size_t fromMarkup = 0;
    char32_t first = 0;
    bool onlyBlanks = true;  // nothing but plain blanks (32)
    Place start;

    bool empty() const { return length == 0 && fromMarkup == 0; }
};

std::string describe(const BlankRun& run)
{
    if (run.length == 1) return blankName(run.first);
    return tools::withArgs(run.onlyBlanks ? tools::toolText("kvizor-import", "%1 blanks")
                                          : tools::toolText("kvizor-import", "%1 blanks and other white space"),
                           {std::to_string(run.length)});
}

class Cleaner {
public:
    Cleaner(const FieldText& field, std::vector<Diagnostic>& changes, const SkippedParts* skipped = nullptr)
        : characters_(field, skipped), changes_(changes)
    {
    }

    CleanWord run()
    {
        char32_t c = 0;
        Place at;
        bool have = characters_.next(c, at);
        while (have) {
            if (isBlank(c)) {
                addBlank(c, at, characters_.fromMarkup());
                have = characters_.next(c, at);
                continue;
            }
            if (isInvisible(c)) {
                warn(at, tools::withArgs(tools::toolText("kvizor-import", "invisible character %1 removed"),
                                         {shown(std::u32string_view(&c, 1))}));
                have = characters_.next(c, at);
                continue;
            }
            if (isCombiningMark(c)) {
                // A mark with no letter before it: at the start, or after a blank.
                warn(at, tools::withArgs(
                             tools::toolText("kvizor-import", "combining mark %1 with no letter before it removed"),
                             {shown(std::u32string_view(&c, 1))}));
                have = characters_.next(c, at);
                continue;
            }
            endBlankRun(false);
            // The character and the combining marks that follow it, as one.
            std::u32string cluster(1, c);
            const Place clusterPlace = at;
            while ((have = characters_.next(c, at)) && isCombiningMark(c)) cluster += c;
            addCluster(cluster, clusterPlace);
        }
        endBlankRun(true);
        return std::move(word_);
    }

private:
    void warn(Place at, std::string message)
    {
        changes_.push_back({Severity::warning, at.line, at.column, std::move(message)});
    }

    void addBlank(char32_t c, Place at, bool fromMarkup)
    {
        if (fromMarkup) {
            ++run_.fromMarkup;
            return;
        }
        if (run_.length == 0) {
            run_.first = c;
            run_.start = at;
        }
        ++run_.length;
        run_.onlyBlanks = run_.onlyBlanks && c == ' ';
    }

    void endBlankRun(bool atEnd)
    {
        if (run_.empty()) return;
        const bool typed = run_.length > 0;
        if (word_.bytes.empty()) {
            if (typed)
                warn(run_.start,
                     tools::withArgs(tools::toolText("kvizor-import", "%1 at the start removed"), {describe(run_)}));
        } else if (atEnd) {
            if (typed)
                warn(run_.start,
                     tools::withArgs(tools::toolText("kvizor-import", "%1 at the end removed"), {describe(run_)}));
        } else {
            if (run_.length > 1 || !run_.onlyBlanks)
                warn(run_.start,
                     tools::withArgs(tools::toolText("kvizor-import", "%1 made one blank"), {describe(run_)}));
            word_.bytes += ' ';
        }
        run_ = BlankRun{};
    }

    void addCluster(const std::u32string& cluster, Place at)
    {
        if (cluster.size() == 1 && cluster[0] < 0x80) {
            word_.bytes += static_cast<char>(cluster[0]);
            return;
        }
        if (const auto typed = cluster.size() == 1 ? typedForm(cluster[0]) : std::nullopt) {
            warn(at, tools::withArgs(
                         tools::toolText("kvizor-import",
                                         "%1 is a typographic mark that a keyboard does not type: written as \"%2\""),
                         {shown(cluster), *typed}));
            word_.bytes += *typed;
            return;
        }
        bool changed = false;
        if (const auto form = cp1250Form(cluster, changed)) {
            if (changed) {
                warn(at,
                     tools::withArgs(tools::toolText("kvizor-import", "%1 is not in code page 1250: written as \"%2\""),
                                     {shown(cluster), text::utf8FromCp1250(*form)}));
            }
            word_.bytes += *form;
            return;
        }
        if (!word_.hasNoForm) {
            word_.hasNoForm = true;
            word_.noFormPlace = at;
            word_.noFormCharacter = shown(cluster);
            for (const char32_t c : cluster) text::appendUtf8(c, word_.noFormSymbol);
        }
    }

    FieldCharacters characters_;
    std::vector<Diagnostic>& changes_;
    CleanWord word_;
    BlankRun run_;
};

}  // namespace

std::string codePointName(char32_t character)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

CleanWord cleanWord(const FieldText& field, std::vector<Diagnostic>& changes, NotWordsRule* notWords)
{
    CleanWord word;
    if (appendUnchangedWord(field, word.bytes)) return word;
    if (!notWords || !mayHoldNotWord(field.raw)) return Cleaner(field, changes).run();
    SkippedParts skipped;
    const unsigned kinds = markNotWords(field, skipped);
    notWords->seen |= kinds;
    if (kinds != 0 && notWords->warnEach) {
        for (const SkippedParts::Part& part : skipped.parts) {
            if (part.empty()) break;
            const std::string_view before = field.raw.substr(0, part.begin);
            Place at = field.start;
            if (!field.atCell)
                at.column += static_cast<std::uint64_t>(std::count_if(before.begin(), before.end(), text::startsCharacter)) +
                             (field.raw[part.begin] == ' ');
            changes.push_back({Severity::warning, at.line, at.column,
                               tools::withArgs(tools::toolText("kvizor-import", "%1 left out: it is no part of the word"),
                                               {notWordName(field, part)})});
        }
    }
    return Cleaner(field, changes, kinds != 0 ? &skipped : nullptr).run();
}

}  // namespace kvizor::import
