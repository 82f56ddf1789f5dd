// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/list_format.h"

#include "text/blanks.h"
#include "tools/word_import/container_formats.h"
#include "tools/word_import/flash_card_reader.h"
#include "tools/word_import/kvtml_reader.h"
#include "tools/word_import/own_format_reader.h"
#include "tools/word_import/pair_list_reader.h"
#include "tools/shared/tool_text.h"

#include <array>

namespace kvizor::import {

namespace {

const ReadChoices noChoices;

// A reader of decoded text that reads it again each time it is asked.
template <void (*readText)(std::string_view, PairSink&, ReadOutcome&)>
class TextReader : public ListReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}
    void read(PairSink& sink, ReadOutcome& outcome) const override { readText(text_, sink, outcome); }

private:
    std::string_view text_;
};

template <void (*readText)(std::string_view, PairSink&, ReadOutcome&)>
std::unique_ptr<ListReader> openText(const ListInput& input)
{
    return std::make_unique<TextReader<readText>>(input.text);
}

// The program's own reader has its own end-of-file rule; the others pass over a Ctrl-Z
// alone on the last line.
template <void (*readText)(std::string_view, PairSink&, ReadOutcome&)>
std::unique_ptr<ListReader> openTextBeforeEndMark(const ListInput& input)
{
    return std::make_unique<TextReader<readText>>(withoutEndOfFileMark(input.text));
}

std::unique_ptr<ListReader> openPairs(const ListInput& input)
{
    return openPairList(withoutEndOfFileMark(input.text), input.chosen());
}

std::string encodingName(const ListInput& input) { return input.decoded ? input.decoded->encoding : "UTF-8"; }

bool isKvizorDictionary(const ListInput& input)
{
    // "1 dog - pes" and "1 dog;pes" are numbered pairs, "1 dog pes" the program's own.
    return looksLikeOwnFormat(input.text) && listNumbering(input.text) == Numbering::none;
}

const std::array formats{
    // Told by their bytes, before any decoding.
    containerFormat<Container::xlsx>("xlsx"),
    containerFormat<Container::ods>("ods"),
    containerFormat<Container::docx>("docx"),
    containerFormat<Container::odt>("odt"),
    containerFormat<Container::xls>("xls"),
    // A page is read as a browser reads it, never as XML; an XML file that is not
    // KVTML as a table of its records.
    containerFormat<Container::html>("html"),
    containerFormat<Container::xml>("xml"),
    ListFormat{"kvtml", Told::byText, [](const ListInput& input) { return looksLikeXml(input.text); },
               openTextBeforeEndMark<readKvtml>, [](const ListInput&, const ReadOutcome&) { return std::string("KVTML"); }},
    ListFormat{"flashcards", Told::byText, [](const ListInput& input) { return looksLikeFlashCards(input.text); },
               openTextBeforeEndMark<readFlashCards>,
               [](const ListInput& input, const ReadOutcome&) {
                   return tools::withArgs(tools::toolText("kvizor-import", "%1, a flash-card export"),
                                          {encodingName(input)});
               }},
    ListFormat{"kvizor", Told::byText, isKvizorDictionary, openText<readOwnFormat>,
               [](const ListInput& input, const ReadOutcome&) {
                   return tools::withArgs(tools::toolText("kvizor-import", "%1, a Kvizor dictionary, renumbered"),
                                          {encodingName(input)});
               }},
    // Any text at all: the last row.
    ListFormat{"pairs", Told::byText, [](const ListInput&) { return true; }, openPairs,
               [](const ListInput& input, const ReadOutcome& outcome) {
                   return encodingName(input) + ", " + outcome.description;
               }},
};

}  // namespace

const ReadChoices& ListInput::chosen() const { return choices ? *choices : noChoices; }

std::span<const ListFormat> listFormats() { return formats; }

const ListFormat* formatNamed(std::string_view name)
{
    if (name == "csv") name = "pairs";
    for (const ListFormat& format : formats)
        if (format.name == name) return &format;
    return nullptr;
}

std::string formatNames()
{
    std::string names;
    for (std::size_t i = 0; i < formats.size(); ++i)
        names += (i == 0 ? "" : i + 1 == formats.size() ? tools::toolText("kvizor-import", " or ") : ", ") +
                 std::string(formats[i].name);
    return names;
}

const ListFormat* formatOfBytes(const ListInput& input)
{
    for (const ListFormat& format : formats)
        if (format.told == Told::byBytes && format.tells(input)) return &format;
    return nullptr;
}

std::string_view withoutEndOfFileMark(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos || text[last] != '\x1A') return text;
    // Only blanks before it on its line.
    std::size_t at = last;
    while (at > 0 && text::isLineBlank(text[at - 1])) --at;
    if (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') return text;
    return text.substr(0, at);
}

const ListFormat& formatOfText(const ListInput& input)
{
    for (const ListFormat& format : formats)
        if (format.told == Told::byText && format.tells(input)) return format;
    return formats.back();
}

}  // namespace kvizor::import
