// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/list_reading.h"

#include "tools/word_import/flash_card_reader.h"
#include "tools/word_import/kvtml_reader.h"
#include "tools/word_import/own_format_reader.h"
#include "tools/shared/tool_text.h"

namespace kvizor::import {

// "read as UTF-8, pairs split by \";\"", and what the reading chose.
std::string describeList(InputFormat format, const DecodedText& decoded, const ReadOutcome& outcome)
{
    std::string what;
    switch (format) {
    case InputFormat::kvtml: what = "KVTML"; break;
    case InputFormat::flashCards:
        what = tools::withArgs(tools::toolText("kvizor-import", "%1, a flash-card export"), {decoded.encoding});
        break;
    case InputFormat::kvizor:
        what = tools::withArgs(tools::toolText("kvizor-import", "%1, a Kvizor dictionary, renumbered"),
                               {decoded.encoding});
        break;
    case InputFormat::pairs: what = decoded.encoding + ", " + outcome.description; break;
    }
    if (decoded.damaged > 0)
        what += tools::withArgs(decoded.damaged == 1
                                    ? tools::toolText("kvizor-import", "; %1 place the encoding could not read")
                                    : tools::toolText("kvizor-import", "; %1 places the encoding could not read"),
                                {std::to_string(decoded.damaged)});
    return what;
}

void readList(const List& list, PairSink& sink, ReadOutcome& outcome)
{
    switch (list.format) {
    case InputFormat::kvtml: readKvtml(list.text, sink, outcome); break;
    case InputFormat::flashCards: readFlashCards(list.text, sink, outcome); break;
    case InputFormat::kvizor: readOwnFormat(list.text, sink, outcome); break;
    case InputFormat::pairs: readPairList(list.text, Place{}, list.layout, sink, outcome); break;
    }
}

// Whether the list's pairs come Slovak side first, and what the note says of it.
bool slovakFirst(const List& list, ColumnOrder order, std::string& note)
{
    ColumnSample sample;
    ReadOutcome sampled;
    readList(list, sample, sampled);
    const char* const option = order == ColumnOrder::slovakFirst ? "--swap" : "--no-swap";
    if (sampled.columnsNamed) {
        note =
            order == ColumnOrder::guessed
                ? tools::toolText("kvizor-import", "; the file names its columns")
                : tools::withArgs(
                      tools::toolText("kvizor-import", "; the file names its columns, so %1 is not applied"), {option});
        return false;
    }
    if (order != ColumnOrder::guessed) return order == ColumnOrder::slovakFirst;
    // The program's own format says which side is which.
    if (list.format == InputFormat::kvizor || !sample.slovakFirst()) return false;
    note = tools::withArgs(
        tools::toolText("kvizor-import",
                        "; only the first column has Slovak letters (\"%1\" at %2:%3), so it is read as the "
                        "Slovak one (--no-swap reads it as English)"),
        {sample.example(), std::to_string(sample.examplePlace().line), std::to_string(sample.examplePlace().column)});
    return true;
}

}  // namespace kvizor::import
