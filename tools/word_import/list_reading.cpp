// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/list_reading.h"

#include "tools/shared/tool_text.h"

namespace kvizor::import {

ListSample sampleList(const ListReader& list)
{
    ListSample sample;
    list.read(sample.columns, sample.outcome);
    return sample;
}

bool decideSlovakColumnFirst(const ListSample& listSample, ColumnOrder order, std::string& note)
{
    const ColumnSample& sample = listSample.columns;
    const ReadOutcome& sampled = listSample.outcome;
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
    if (sampled.sidesDecided || !sample.slovakFirst()) return false;
    note = tools::withArgs(
        tools::toolText("kvizor-import",
                        "; only the first column has Slovak letters (\"%1\" at %2:%3), so it is read as the "
                        "Slovak one (--no-swap reads it as English)"),
        {sample.example(), std::to_string(sample.examplePlace().line), std::to_string(sample.examplePlace().column)});
    return true;
}

}  // namespace kvizor::import
