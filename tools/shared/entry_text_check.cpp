// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shared/entry_text_check.h"

#include "dictionary/entry_syntax.h"
#include "tools/shared/message_text.h"
#include "tools/shared/tool_text.h"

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
    const std::string_view rest = parts.afterNumberEnd;
    if (!hasWords(rest)) {
        warn(place.column,
             tools::toolText("kvizor-check", "no words after the number: the question and the answer are empty"));
        return;
    }
    const std::size_t split = parts.splitBlank;
    if (!parts.hasSplit()) {
        const bool tab = rest.find('\t') != std::string_view::npos;
        warn(at(0),
             tools::withArgs(
                 tab ? tools::toolText("kvizor-check",
                                       "no blank splits %1 into two parts (a tab does not split): the second "
                                       "part is empty")
                     : tools::toolText("kvizor-check", "no blank splits %1 into two parts: the second part is empty"),
                 {quotedWord(rest)}));
        return;
    }
    const std::string_view first = parts.firstPart;
    const std::string_view second = parts.secondPart;
    if (second.empty())
        warn(at(split),
             tools::withArgs(tools::toolText("kvizor-check",
                                             "the line ends with a blank: the second part is empty, the first is %1"),
                             {quotedWord(first)}));
    if (first.empty())
        warn(at(0), tools::withArgs(tools::toolText("kvizor-check", "the first part is empty: the second is %1"),
                                    {quotedWord(second)}));
    else if (first.front() == ' ')
        warn(at(0),
             tools::withArgs(
                 tools::toolText("kvizor-check", "the first part %1 begins with a blank, which an answer must repeat"),
                 {quotedWord(first)}));
    else if (first.back() == ' ')
        warn(at(split - 1),
             tools::withArgs(
                 tools::toolText("kvizor-check", "the first part %1 ends with a blank, which an answer must repeat"),
                 {quotedWord(first)}));

    auto control = std::find_if(rest.begin(), rest.end(), isControl);
    if (control != rest.end()) {
        const std::size_t offset = static_cast<std::size_t>(control - rest.begin());
        const std::string_view part = offset < split ? first : second;
        warn(at(offset),
             tools::withArgs(
                 *control == '\t'
                     ? tools::toolText("kvizor-check", "a tab in %1: it cannot be typed as an answer")
                     : tools::toolText("kvizor-check", "a control character in %1: it cannot be typed as an answer"),
                 {quotedWord(part)}));
    }
}

}  // namespace kvizor::check
