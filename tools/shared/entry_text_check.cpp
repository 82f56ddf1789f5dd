// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/entry_text_check.h"

#include "dictionary/entry_syntax.h"
#include "tools/shared/message_text.h"

#include <algorithm>

namespace kvizor::check {

namespace {

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

bool hasWords(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 0x20; });
}

}  // namespace

void checkEntryText(std::string_view lineText, TextPlace place, std::vector<Diagnostic>& out)
{
    // Columns of the bytes of `rest`, which starts at position 2 of the text.
    auto at = [&](std::size_t restOffset) { return place.column + 1 + restOffset; };
    auto warn = [&](std::uint64_t column, std::string message) {
        out.push_back({Severity::warning, place.line, column, std::move(message)});
    };

    // The reader's own split, so that what is checked is what a draw shows.
    const SplitText parts = splitEntryText(lineText);
    const std::string_view rest = parts.words;
    if (!hasWords(rest)) {
        warn(place.column, "no words after the number: the question and the answer are empty");
        return;
    }
    const std::size_t split = parts.split;
    if (!parts.hasSplit()) {
        const bool tab = rest.find('\t') != std::string_view::npos;
        warn(at(0), std::string("no blank splits ") + quotedWord(rest) + " into two parts" +
                        (tab ? " (a tab does not split)" : "") + ": the second part is empty");
        return;
    }
    const std::string_view first = parts.firstPart;
    const std::string_view second = parts.secondPart;
    if (second.empty())
        warn(at(split), "the line ends with a blank: the second part is empty, the first is " + quotedWord(first));
    if (first.empty())
        warn(at(0), "the first part is empty: the second is " + quotedWord(second));
    else if (first.front() == ' ')
        warn(at(0), "the first part " + quotedWord(first) + " begins with a blank, which an answer must repeat");
    else if (first.back() == ' ')
        warn(at(split - 1), "the first part " + quotedWord(first) + " ends with a blank, which an answer must repeat");

    auto control = std::find_if(rest.begin(), rest.end(), isControl);
    if (control != rest.end()) {
        const std::size_t offset = static_cast<std::size_t>(control - rest.begin());
        const std::string_view part = offset < split ? first : second;
        warn(at(offset), std::string(*control == '\t' ? "a tab" : "a control character") + " in " +
                             quotedWord(part) + ": it cannot be typed as an answer");
    }
}

}  // namespace kvizor::check
