// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/import_run.h"

#include "tools/import/decoded_text.h"
#include "tools/import/dictionary_output.h"
#include "tools/import/flash_card_reader.h"
#include "tools/import/kvtml_reader.h"
#include "tools/import/own_format_reader.h"
#include "tools/import/pair_collector.h"
#include "tools/import/pair_list_reader.h"
#include "tools/shared/diagnostic.h"
#include "tools/shared/output_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace kvizor::import {

namespace {

using check::Diagnostic;
using check::Severity;

// Findings as they come, each in the form compilers use, and the worst of them.
class Findings {
public:
    Findings(std::ostream& err, ImportReport* record) : err_(err), record_(record) {}

    void report(const std::string& fileName, const Diagnostic& finding)
    {
        err_ << check::formatDiagnostic(fileName, finding) << '\n';
        worst_ = std::max(worst_, finding.severity);
        if (record_ && finding.severity == Severity::error)
            record_->errors.push_back({fileName, finding.line, finding.column, finding.message});
    }
    void error(const std::string& fileName, const std::string& message, Place place = {0, 0})
    {
        report(fileName, Diagnostic{Severity::error, place.line, place.column, message});
    }
    Severity worst() const { return worst_; }

private:
    std::ostream& err_;
    ImportReport* record_;
    Severity worst_ = Severity::note;
};

// The collector's counts in the report, when there is one.
void countInto(ImportReport* report, const PairCollector& collector)
{
    if (!report) return;
    report->written = collector.written();
    report->changed = collector.changed();
    report->leftOutTotal = collector.leftOutTotal();
}

// Returns nothing on success and the message to report on failure; after a failure the contents of
// `bytes` are not to be used.
std::optional<std::string> readInput(const std::string& name, std::string& bytes)
{
    QFile file;
    const bool opened = name == "-" ? file.open(stdin, QIODevice::ReadOnly)
                                    : (file.setFileName(QString::fromLocal8Bit(name.c_str())), file.open(QIODevice::ReadOnly));
    if (!opened) return "cannot read: " + file.errorString().toStdString();
    // Straight into the string, made as large as the file (a pipe's size is not
    // known: then growing by doubling): no second copy of a large list.
    bytes.resize(file.isSequential() ? std::size_t{1} << 16 : static_cast<std::size_t>(file.size()) + 1);
    std::size_t size = 0;
    for (;;) {
        // A full buffer must grow before the next read, for a read of 0 bytes would look like the
        // end of the file. The one byte added to the size above spares a plain file this growth:
        // 100 bytes go into a buffer of 101, and the next read has room and returns 0. It also
        // keeps an empty file's buffer from starting at 0, which doubling could not enlarge.
        if (size == bytes.size()) bytes.resize(2 * bytes.size());
        const qint64 got = file.read(bytes.data() + size, static_cast<qint64>(bytes.size() - size));
        if (got < 0) return "cannot read: " + file.errorString().toStdString();
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    // Cuts off the part of the buffer that was never filled.
    bytes.resize(size);
    return std::nullopt;
}

std::string describeList(InputFormat format, const DecodedText& decoded, const ListLayout& layout)
{
    std::string what = std::string(encodingName(decoded.encoding)) + ", ";
    switch (format) {
    // No encoding is named here, because readKvtml gets the raw bytes and not the decoded text.
    case InputFormat::kvtml: return "KVTML";
    case InputFormat::flashCards: return what + "a flash-card export";
    case InputFormat::kvizor: return what + "a Kvizor dictionary, renumbered";
    case InputFormat::pairs:
        if (layout.separator == "\t") return what + "pairs split by tabs";
        return what + "pairs split by \"" + layout.separator + "\"";
    }
    return what;
}

// Reads one list into the collector; false when it cannot be read.
bool importList(const std::string& name, const ImportOptions& options, PairCollector& collector, Findings& findings)
{
    std::string bytes;
    if (auto failure = readInput(name, bytes)) {
        findings.error(name, *failure);
        return false;
    }
    const DecodedText decoded = decodeText(bytes);
    // A format given with --format skips the detection, so the content is not asked whether it
    // fits.
    const InputFormat format = options.format ? *options.format : detectFormat(decoded.utf8);
    ReadOutcome outcome;
    ListLayout layout;
    // Pairs reach the collector while the reader runs, so the list has to be opened first.
    // endList() is called only after a reader has finished; a list that fails stays open, and
    // runImport then writes nothing.
    collector.beginList();
    try {
        switch (format) {
        case InputFormat::kvtml: readKvtml(bytes, options.swap, collector, outcome); break;
        case InputFormat::flashCards: readFlashCards(decoded.utf8, options.swap, collector, outcome); break;
        case InputFormat::kvizor: readOwnFormat(decoded.utf8, options.swap, collector, outcome); break;
        case InputFormat::pairs:
            layout = detectListLayout(decoded.utf8);
            readPairList(decoded.utf8, Place{}, layout, options.swap, collector, outcome);
            break;
        }
    } catch (const ImportError& error) {
        findings.error(name, error.what(), error.place());
        return false;
    }
    for (const Diagnostic& finding : outcome.findings) findings.report(name, finding);
    // The collector learns whether the file named its columns, which is known only once the reader
    // is done.
    collector.endList(outcome.columnsNamed, options.swap);
    std::string note = "read as " + describeList(format, decoded, layout);
    if (outcome.columnsNamed) note += options.swap ? "; the file names its columns, so --swap is not applied"
                                                   : "; the file names its columns";
    findings.report(name, Diagnostic{Severity::note, 0, 0, note});
    return true;
}

// Builds the closing line. Kinds with a count of 0 are skipped: counts of 2, 0 and 1 give "3 pairs
// left out" with two kinds in the brackets.
std::string summary(const std::string& target, const PairCollector& collector)
{
    const std::uint64_t written = collector.written();
    std::string text = target + ": " + std::to_string(written) + (written == 1 ? " entry" : " entries") + " written";
    const std::uint64_t leftOut = collector.leftOutTotal();
    if (leftOut == 0) return text;
    text += "; " + std::to_string(leftOut) + (leftOut == 1 ? " pair" : " pairs") + " left out (";
    bool first = true;
    for (std::size_t i = 0; i < leftOutKinds; ++i) {
        const std::uint64_t count = collector.leftOut()[i];
        if (count == 0) continue;
        text += (first ? "" : ", ") + std::string(leftOutName(static_cast<LeftOut>(i))) + ": " + std::to_string(count);
        first = false;
    }
    return text + ")";
}

}  // namespace

int runImport(const ImportOptions& options, std::ostream& out, std::ostream& err, const std::string& userFolder,
              ImportReport* report)
{
    Findings findings(err, report);
    std::optional<std::string> target = options.output;
    if (options.toUserFolder) target = userFolder + "/slovnik.txt";
    const std::string targetName = target ? *target : "standard output";

    if (target && tools::fileExists(*target) && !options.force && !options.append) {
        findings.error(*target, "exists: --force replaces it, --append adds to it; it is left as it is");
        return 2;
    }
    AppendBase base;
    if (options.append) {
        try {
            base = readAppendBase(*target, [&](const Diagnostic& finding) { findings.report(*target, finding); });
        } catch (const ImportError& error) {
            findings.error(*target, error.what());
            return 2;
        }
    }

    std::string dictionary = std::move(base.bytes);
    // About as long as the lists (a number before each line, fewer bytes for each
    // letter): room made once rather than grown by copies. Pages not written to take
    // no memory.
    std::uintmax_t listBytes = 0;
    for (const std::string& input : options.inputs) {
        std::error_code error;
        const std::uintmax_t size = input == "-" ? 0 : std::filesystem::file_size(input, error);
        if (!error) listBytes += size;
    }
    dictionary.reserve(dictionary.size() + static_cast<std::size_t>(listBytes + listBytes / 2));
    PairCollector collector(dictionary, base.nextNumber, [&](const Diagnostic&) {});
    bool readable = true;
    for (const std::string& input : options.inputs) {
        collector.setReport([&](const Diagnostic& finding) { findings.report(input, finding); });
        if (report) {
            collector.setLeftOutReport([&](const Diagnostic& pair) {
                if (report->leftOut.size() < ImportReport::keptPlaces)
                    report->leftOut.push_back({input, pair.line, pair.column, pair.message});
            });
        }
        readable = importList(input, options, collector, findings) && readable;
    }
    countInto(report, collector);
    if (!readable) {
        err << targetName << ": nothing written\n";
        return 2;
    }
    if (collector.written() == 0) {
        findings.error(targetName, "no pair to write: nothing written");
        return 2;
    }
    try {
        if (options.toUserFolder) QDir().mkpath(QString::fromLocal8Bit(userFolder.c_str()));
        if (target) {
            tools::writeWhole(*target, dictionary);
        } else {
            out.write(dictionary.data(), static_cast<std::streamsize>(dictionary.size()));
            out.flush();
            if (!out) throw tools::OutputError("cannot write");
        }
    } catch (const tools::OutputError& error) {
        findings.error(targetName, error.what());
        return 2;
    }
    err << summary(targetName, collector) << '\n';
    return findings.worst() == Severity::warning ? 1 : 0;
}

}  // namespace kvizor::import
