// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/dictionary_export.h"

#include "text/code_page_1250.h"
#include "tools/export/csv_field.h"
#include "tools/shared/entry_reading.h"
#include "tools/shared/entry_text_check.h"
#include "tools/shared/finding_merge.h"
#include "tools/shared/message_text.h"
#include "tools/shared/numbering_check.h"
#include "tools/shared/numbering_readings.h"
#include "tools/shared/tool_text.h"

namespace kvizor::exporting {

using check::Diagnostic;
using check::Severity;

namespace {

// What one entry shows by itself, in the order found: what is wrong with its text,
// or its invalid number.
void entryFindings(const Entry& entry, std::vector<Diagnostic>& out)
{
    if (entry.number) {
        check::checkEntryText(entry.lineText, {entry.line, entry.column + entry.numberRunLength}, out);
        return;
    }
    out.push_back({Severity::warning, entry.line, entry.column,
                   tools::withArgs(tools::toolText("kvizor-export",
                                                   "invalid number %1: the program fails on this file with "
                                                   "\"Invalid numeric input\"; the entry is "
                                                   "exported all the same"),
                                   {check::quotedWord(entry.numberRunText())})});
}

Diagnostic changedFinding()
{
    return {Severity::warning, 0, 0,
            tools::toolText("kvizor-export", "the file changed while it was exported: export it again")};
}

// The export judges an entry by its own number: an invalid one is exported all the
// same, and has a finding of its own.
std::optional<std::int32_t> ownNumber(const Entry& entry) { return entry.number; }

}  // namespace

DictionaryExport exportDictionary(const std::string& path, FileAccess& access, const check::Report& report)
{
    DictionaryExport result;
    result.csv = "english,slovak\r\n";
    check::NumberingCheck numbering;
    bool everyNumberValid = true;
    // Whether some entry has a finding of its own: those are found again at the last
    // reading, where they take their places among the others.
    bool entryFindingsSeen = false;
    std::vector<Diagnostic> own;
    const auto failure = check::readEntries(path, access, [&](const Entry& entry) {
        if (!entryFindingsSeen) {
            entryFindings(entry, own);
            entryFindingsSeen = !own.empty();
            own.clear();
        }
        if (entry.number)
            numbering.add(*entry.number, entry.line, entry.column);
        else
            everyNumberValid = false;
        const SplitText parts = splitEntryText(entry.lineText);
        appendCsvField(text::utf8FromCp1250(parts.firstPart), result.csv);
        result.csv += ',';
        appendCsvField(text::utf8FromCp1250(parts.secondPart), result.csv);
        result.csv += "\r\n";
        ++result.entries;
    });
    if (failure) {
        // The findings of the entries read before the failure, in the order found, from
        // a reading of those entries again; then the failure.
        result.csv.clear();
        std::uint64_t left = entryFindingsSeen ? result.entries : 0;
        if (left > 0)
            check::readEntries(path, access, [&](const Entry& entry) {
                if (left == 0) return;
                --left;
                entryFindings(entry, own);
                for (const Diagnostic& finding : own) report(finding);
                own.clear();
            });
        report({Severity::error, 0, 0,
                tools::withArgs(tools::toolText("kvizor-export", "cannot read: %1"), {failure->what()})});
        return result;
    }
    numbering.analyse(everyNumberValid);
    // The numbering findings name places and words that the first reading does not
    // keep: a second reading gives them. Without the file it exported, or with a file
    // it cannot read again, the export says it changed.
    bool same = true;
    if (numbering.needsSecondReading()) {
        const check::LaterReading second = check::revisitForNumbering(path, access, numbering, ownNumber);
        same = !second.failure && second.same;
    }
    std::vector<Diagnostic> numberingFindings;
    numbering.finish(numberingFindings);
    check::FindingMerge merge(std::move(numberingFindings), report);
    if (!same) {
        // A finding about the file as a whole comes before those at a place.
        merge.keptThrough(0, 0);
        report(changedFinding());
    }
    // The last reading: each entry's own findings and those about the order of its
    // number, written among the kept ones as they are found.
    bool sameToTheEnd = true;
    if (entryFindingsSeen || (same && numbering.hasOrderFindings())) {
        const check::LaterReading last =
            check::writeLastReading(path, access, numbering, same, ownNumber, entryFindings, merge);
        sameToTheEnd = !last.failure && last.same;
    }
    merge.finish();
    if (same && !sameToTheEnd) report(changedFinding());
    return result;
}

DictionaryExport exportDictionary(const std::string& path, FileAccess& access)
{
    std::vector<Diagnostic> findings;
    DictionaryExport result =
        exportDictionary(path, access, [&](const Diagnostic& finding) { findings.push_back(finding); });
    result.findings = std::move(findings);
    return result;
}

}  // namespace kvizor::exporting
