// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/dictionary_export.h"

#include "text/code_page_1250.h"
#include "tools/export/csv_field.h"
#include "tools/shared/entry_reading.h"
#include "tools/shared/entry_text_check.h"
#include "tools/shared/message_text.h"
#include "tools/shared/numbering_check.h"
#include "tools/shared/tool_text.h"

#include <algorithm>

namespace kvizor::exporting {

using check::Diagnostic;
using check::Severity;

namespace {

// The numbering findings name places and words that the check does not keep: it takes
// them from a second reading. False when the file is no longer what was exported, in
// an entry or in where its entries end, or cannot be read again.
bool revisitForNumbering(const std::string& path, FileAccess& access, check::NumberingCheck& numbering)
{
    bool same = true;
    std::size_t index = 0;
    const auto failure = check::readEntries(path, access, [&](const Entry& entry) {
        if (same && entry.number) same = numbering.revisit(index++, *entry.number, entry.line, entry.column, entry.lineText);
    });
    return !failure && same && numbering.revisitedAll(index);
}

// The findings about entries out of order or never drawn, from a last reading; false
// as above.
bool readOrderFindings(const std::string& path, FileAccess& access, check::NumberingCheck& numbering,
                       std::vector<Diagnostic>& findings)
{
    bool same = true;
    std::size_t index = 0;
    const auto failure = check::readEntries(path, access, [&](const Entry& entry) {
        if (same && entry.number) same = numbering.orderFindingsAt(index++, *entry.number, entry.line, entry.column, findings);
    });
    return !failure && same && numbering.revisitedAll(index);
}

}  // namespace

DictionaryExport exportDictionary(const std::string& path, FileAccess& access)
{
    DictionaryExport result;
    result.csv = "english,slovak\r\n";
    check::NumberingCheck numbering;
    bool everyNumberValid = true;
    const auto failure = check::readEntries(path, access, [&](const Entry& entry) {
        const SplitText parts = splitEntryText(entry.lineText);
        if (entry.number) {
            check::checkEntryText(entry.lineText, {entry.line, entry.column + entry.numberRunLength}, result.findings);
            numbering.add(*entry.number, entry.line, entry.column);
        } else {
            everyNumberValid = false;
            result.findings.push_back(
                {Severity::warning, entry.line, entry.column,
                 tools::withArgs(tools::toolText("kvizor-export",
                                                 "invalid number %1: the program fails on this file with "
                                                 "\"Invalid numeric input\"; the entry is "
                                                 "exported all the same"),
                                 {check::quotedWord(entry.run())})});
        }
        appendCsvField(text::utf8FromCp1250(parts.firstPart), result.csv);
        result.csv += ',';
        appendCsvField(text::utf8FromCp1250(parts.secondPart), result.csv);
        result.csv += "\r\n";
        ++result.entries;
    });
    if (failure) {
        result.csv.clear();
        result.findings.push_back(
            {Severity::error, 0, 0,
             tools::withArgs(tools::toolText("kvizor-export", "cannot read: %1"), {failure->what()})});
        return result;
    }
    numbering.analyse(everyNumberValid);
    bool same = !numbering.needsSecondReading() || revisitForNumbering(path, access, numbering);
    numbering.finish(result.findings);
    if (same && numbering.hasOrderFindings()) same = readOrderFindings(path, access, numbering, result.findings);
    if (!same)
        result.findings.push_back(
            {Severity::warning, 0, 0,
             tools::toolText("kvizor-export", "the file changed while it was exported: export it again")});
    std::stable_sort(result.findings.begin(), result.findings.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return result;
}

}  // namespace kvizor::exporting
