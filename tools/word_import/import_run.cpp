// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/import_run.h"

#include "text/utf8.h"

#include "tools/word_import/append_base.h"
#include "tools/word_import/binary_files.h"
#include "tools/word_import/decoded_text.h"
#include "tools/word_import/list_format.h"
#include "tools/word_import/list_reading.h"
#include "tools/word_import/not_words.h"
#include "tools/word_import/pair_collector.h"
#include "tools/shared/diagnostic.h"
#include "tools/shared/output_file.h"
#include "tools/shared/regular_file.h"
#include "tools/shared/tool_text.h"
#include "tools/user_folder/made_folders.h"
#include "tools/user_folder/user_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace kvizor::import {

namespace {

using check::Diagnostic;
using check::Severity;

// Findings as they come, each in the form compilers use, and the worst of them. They
// are written in blocks, not a line at a time: a list can have a million of them, and
// standard error takes each write as it comes.
class Findings {
public:
    Findings(std::ostream& err, ImportReport* record) : err_(err), record_(record) {}
    ~Findings() { flush(); }
    Findings(const Findings&) = delete;
    Findings& operator=(const Findings&) = delete;

    void report(const std::string& fileName, const Diagnostic& finding)
    {
        line(check::formatDiagnostic(fileName, finding));
        worst_ = std::max(worst_, finding.severity);
        if (record_ && finding.severity == Severity::error)
            record_->errors.push_back({fileName, finding.line, finding.column, finding.message});
    }
    void error(const std::string& fileName, const std::string& message, Place place = {0, 0})
    {
        report(fileName, Diagnostic{Severity::error, place.line, place.column, message});
    }
    // A line of its own, such as the summary.
    void line(const std::string& text)
    {
        pending_ += text;
        pending_ += '\n';
        if (pending_.size() >= blockSize) flush();
    }
    Severity worst() const { return worst_; }

private:
    static constexpr std::size_t blockSize = std::size_t{1} << 16;

    void flush()
    {
        err_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
        err_.flush();
        pending_.clear();
    }

    std::ostream& err_;
    ImportReport* record_;
    std::string pending_;
    Severity worst_ = Severity::note;
};

// The collector's counts in the report, when there is one.
void countInto(ImportReport* report, const PairCollector& collector)
{
    if (!report) return;
    report->written = collector.written();
    report->changed = collector.changedPairs();
    report->leftOutTotal = collector.leftOutTotal();
    for (const LeftOut unread : {LeftOut::noSecondField, LeftOut::extraFields, LeftOut::unclosedQuote, LeftOut::damaged,
                                 LeftOut::notAnItem})
        report->leftOutUnread += collector.leftOut()[static_cast<std::size_t>(unread)];
}

// Every byte from `fd` to its end, into room made for `size` bytes at once (and grown
// by doubling past it: a pipe's size is not known) with no second copy of a large
// list. 0, or the errno of the read that failed.
int readToEnd(int fd, std::size_t size, std::string& bytes)
{
    bytes.resize(std::max(size + 1, std::size_t{1} << 16));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return 0;
}

// A list named on the command line is read only when it is a regular file: a FIFO
// would wait for a writer, a device such as /dev/zero would fill the memory. "-" is
// standard input, whatever the user pipes into it.
std::optional<std::string> readInput(const std::string& name, std::string& bytes)
{
    int error = 0;
    if (name == "-") {
        error = readToEnd(STDIN_FILENO, 0, bytes);
    } else {
        const tools::RegularFile file(name);
        if (!file) {
            if (file.error() == ENXIO) return file.problem();
            return tools::withArgs(tools::toolText("kvizor-import", "cannot read: %1"), {file.problem()});
        }
        error = readToEnd(file.fd(), static_cast<std::size_t>(file.status().st_size), bytes);
    }
    if (error != 0) return tools::withArgs(tools::toolText("kvizor-import", "cannot read: %1"), {std::strerror(error)});
    return std::nullopt;
}

// What the list's pairs carried throughout and was left out, or nothing.
std::string notWordsNote(const PairCollector& collector)
{
    if (!collector.notWordsThroughout()) return {};
    std::string note;
    if (collector.notWordsSeen() & NotWord::pronunciation)
        note += tools::toolText("kvizor-import", "; the pronunciation beside the words left out");
    if (collector.notWordsSeen() & NotWord::partOfSpeech)
        note += tools::toolText("kvizor-import", "; the part-of-speech marks left out");
    return note;
}

// "; 2 places the encoding could not read", or nothing.
std::string damagedNote(const DecodedText& decoded)
{
    if (decoded.damaged == 0) return {};
    return tools::withArgs(decoded.damaged == 1
                               ? tools::toolText("kvizor-import", "; %1 place the encoding could not read")
                               : tools::toolText("kvizor-import", "; %1 places the encoding could not read"),
                           {std::to_string(decoded.damaged)});
}

// The lines a list must have before it is judged as a whole.
constexpr std::uint64_t minimumLinesToJudge = 5;

// What the import chose for a list, and why, a note each: --explain.
void explain(const std::string& name, const ListFormat& format, bool named, const DecodedText& decoded,
             const ReadOutcome& outcome, const std::string& columnsNote, Findings& findings, ImportReport* report)
{
    using tools::toolText;
    using tools::withArgs;
    std::vector<std::string> lines;
    if (!decoded.reason.empty())
        lines.push_back(withArgs(toolText("kvizor-import", "encoding: %1: %2"), {decoded.encoding, decoded.reason}));
    lines.push_back(withArgs(named ? toolText("kvizor-import", "format: %1, as --format says")
                             : format.told == Told::byBytes
                                 ? toolText("kvizor-import", "format: %1, told by the file's bytes")
                                 : toolText("kvizor-import", "format: %1, told by the file's text"),
                             {format.name}));
    lines.insert(lines.end(), outcome.explained.begin(), outcome.explained.end());
    lines.push_back(columnsNote.empty()
                        ? toolText("kvizor-import",
                                   "direction: the first column is English (the file does not say, and its letters "
                                   "do not tell otherwise; --swap turns it)")
                        : withArgs(toolText("kvizor-import", "direction: %1"), {std::string_view(columnsNote).substr(2)}));
    for (const std::string& line : lines) findings.report(name, Diagnostic{Severity::note, 0, 0, line});
    if (report) report->explained.insert(report->explained.end(), lines.begin(), lines.end());
}

// Reads one list into the collector; false when it cannot be read. How it was read
// goes into `report` too, when there is one.
bool importList(const std::string& name, const ImportOptions& options, PairCollector& collector, Findings& findings,
                ImportReport* report)
{
    std::string bytes;
    if (auto failure = readInput(name, bytes)) {
        findings.error(name, *failure);
        return false;
    }
    ListInput input{name, bytes, {}, nullptr, &options.choices};
    const ListFormat* format = options.format ? options.format : formatOfBytes(input);
    if (!format) {
        if (const auto kind = binaryKind(bytes)) {
            findings.error(
                name, tools::withArgs(tools::toolText("kvizor-import",
                                                      "%1, not a list the import reads: nothing is read from it; "
                                                      "save the list as text (CSV) or open it in the program that "
                                                      "made it (formats read: %2)"),
                                      {*kind, formatNames()}));
            return false;
        }
    }
    // Made in place: the text may be a view of the decoded text's own storage.
    const DecodedText decoded =
        !format || format->told == Told::byText ? decodeText(bytes, options.encoding) : DecodedText{};
    if (!format || format->told == Told::byText) {
        input.text = decoded.utf8;
        input.decoded = &decoded;
        if (!format) format = &formatOfText(input);
    }
    ReadOutcome outcome;
    std::string columnsNote;
    try {
        const std::unique_ptr<ListReader> list = format->open(input);
        const ListSample sample = sampleList(*list);
        // Half garbage is worse than nothing: a file whose lines mostly split into no
        // pair is not taken for a list.
        if (sample.columns.lines() >= minimumLinesToJudge && sample.columns.paired() * 2 < sample.columns.lines()) {
            findings.error(
                name, tools::withArgs(
                          tools::toolText("kvizor-import",
                                          "not read as a list of pairs: only %1 of the first %2 lines are two words "
                                          "(read as %3); nothing is read from it; say how its lines split with "
                                          "--separator or --columns (--explain shows what was found)"),
                          {std::to_string(sample.columns.paired()), std::to_string(sample.columns.lines()),
                           format->describe(input, sample.outcome)}));
            if (options.explain)
                explain(name, *format, options.format != nullptr, decoded, sample.outcome, {}, findings, report);
            if (report) report->notReadAsPairs = true;
            return false;
        }
        collector.setSwap(decideSlovakColumnFirst(sample, options.choices.columnOrder, columnsNote));
        collector.setNotWordsThroughout(sample.columns.notWordsThroughout());
        collector.setLettersMayBeLost(input.text.data() != nullptr && text::isAscii(input.text));
        list->read(collector, outcome);
    } catch (const ImportError& error) {
        findings.error(name, error.what(), error.place());
        return false;
    }
    if (options.explain)
        explain(name, *format, options.format != nullptr, decoded, outcome, columnsNote, findings, report);
    const std::string readAs =
        format->describe(input, outcome) + damagedNote(decoded) + notWordsNote(collector) + columnsNote;
    findings.report(name, Diagnostic{Severity::note, 0, 0,
                                     tools::withArgs(tools::toolText("kvizor-import", "read as %1"), {readAs})});
    if (report) report->readAs.push_back(readAs);
    return true;
}

// `firstNumber` is the first new entry's: above 1 after an append, which then says
// how many entries the dictionary holds now.
std::string summary(const std::string& target, const PairCollector& collector, std::int64_t firstNumber)
{
    using tools::toolText;
    using tools::withArgs;
    const std::uint64_t written = collector.written();
    std::string text = withArgs(written == 1 ? toolText("kvizor-import", "%1: %2 entry written")
                                             : toolText("kvizor-import", "%1: %2 entries written"),
                                {target, std::to_string(written)});
    if (firstNumber > 1) {
        const std::int64_t total = firstNumber - 1 + static_cast<std::int64_t>(written);
        text += withArgs(toolText("kvizor-import", ", %1 in all"), {std::to_string(total)});
    }
    const std::uint64_t changes = collector.changes();
    if (changes > 0) {
        text += withArgs(changes == 1 ? toolText("kvizor-import", "; %1 change to a word")
                                      : toolText("kvizor-import", "; %1 changes to words"),
                         {std::to_string(changes)});
    }
    const std::uint64_t leftOut = collector.leftOutTotal();
    if (leftOut == 0) return text;
    text += withArgs(leftOut == 1 ? toolText("kvizor-import", "; %1 pair left out (")
                                  : toolText("kvizor-import", "; %1 pairs left out ("),
                     {std::to_string(leftOut)});
    bool first = true;
    for (std::size_t i = 0; i < leftOutKinds; ++i) {
        const std::uint64_t count = collector.leftOut()[i];
        if (count == 0) continue;
        text += (first ? "" : ", ") + leftOutName(static_cast<LeftOut>(i)) + ": " + std::to_string(count);
        first = false;
    }
    return text + ")";
}

// Standard output, written and flushed: the reason when it fails.
void writeOut(std::ostream& out, std::string_view bytes)
{
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw tools::OutputError(errno != 0 ? std::string("cannot write: ") + std::strerror(errno) : "cannot write");
}

}  // namespace

int runImport(const ImportOptions& options, std::ostream& out, std::ostream& err, const std::string& userFolder,
              FileAccess& appendAccess, ImportReport* report)
{
    Findings findings(err, report);
    std::optional<std::string> target = options.output;
    if (options.toUserFolder) target = userFolder + "/slovnik.txt";
    const std::string targetName = options.outputName ? *options.outputName
                                   : target           ? *target
                                                      : tools::toolText("kvizor-import", "standard output");

    // The Kvizor folder is made when the dictionary is written, but never the home it
    // goes in: a missing home is said before any list is read.
    const QString userFolderName = QString::fromLocal8Bit(userFolder.c_str());
    if (options.toUserFolder) {
        if (const QString problem = MadeFolders::homeProblem(userFolderName, homeFolder()); !problem.isEmpty()) {
            findings.error(targetName, problem.toStdString());
            return 2;
        }
    }
    if (target) {
        if (auto refusal = tools::outputRefusal(*target, options.inputs, options.force || options.append, tools::Appending::offered)) {
            findings.error(targetName, *refusal);
            return 2;
        }
    }
    AppendBase base;
    if (options.append) {
        try {
            base = readAppendBase(*target, [&](const Diagnostic& finding) { findings.report(*target, finding); },
                                  appendAccess);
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
    dictionary.reserve(dictionary.size() + static_cast<std::size_t>(listBytes + listBytes / 2) + base.end.size());
    PairCollector collector(dictionary, base.nextNumber, [&](const Diagnostic&) {});
    bool readable = true;
    for (const std::string& input : options.inputs) {
        collector.setReport([&](const Diagnostic& finding) { findings.report(input, finding); });
        // The sheets of a workbook are named in their findings: FILE[SHEET]:ROW:COLUMN.
        collector.setSheetStart([&](std::string_view sheet) {
            if (report) report->sheets.emplace_back(sheet);
            collector.setReport([&findings, place = input + "[" + std::string(sheet) + "]"](const Diagnostic& finding) {
                findings.report(place, finding);
            });
        });
        if (report) {
            collector.setLeftOutReport([&report, &input](const LeftOutNote& pair) {
                if (report->leftOut.size() < ImportReport::keptPlaces)
                    report->leftOut.emplace_back(input, pair.at.line, pair.at.column, pair.reason, static_cast<int>(pair.why),
                                                 pair.symbol, pair.firstLine);
            });
            collector.setChangeReport([&report, &input](const ChangeNote& pair) {
                if (report->changes.size() < ImportReport::keptPlaces)
                    report->changes.push_back({input, pair.at.line, pair.at.column, pair.englishBefore, pair.slovakBefore,
                                               pair.englishAfter, pair.slovakAfter, {}});
            });
        }
        readable = importList(input, options, collector, findings, report) && readable;
    }
    if (!readable) {
        findings.line(tools::withArgs(tools::toolText("kvizor-import", "%1: nothing written"), {targetName}));
        return 2;
    }
    collector.finish();
    countInto(report, collector);
    if (collector.written() == 0) {
        const std::uint64_t repeats = collector.leftOut()[static_cast<std::size_t>(LeftOut::repeat)];
        if (repeats > 0 && repeats == collector.leftOutTotal()) {
            // Every pair is there already (an --append run twice): nothing to add.
            findings.line(tools::withArgs(
                tools::toolText("kvizor-import", "%1: every pair is there already: nothing written"), {targetName}));
            return 1;
        }
        findings.error(targetName, tools::toolText("kvizor-import", "no pair to write: nothing written"));
        return 2;
    }
    try {
        checkRoomFor(base, collector.written());
    } catch (const ImportError& error) {
        findings.error(targetName, error.what());
        return 2;
    }
    dictionary += base.end;
    MadeFolders made;
    if (options.toUserFolder) {
        if (const QString problem = made.make(userFolderName, homeFolder()); !problem.isEmpty()) {
            findings.error(targetName, problem.toStdString());
            return 2;
        }
    }
    try {
        if (target) {
            tools::OutputRule rule;
            rule.replace = options.force;
            if (base.lock) rule.readFile = base.lock->identity();
            tools::writeWhole(*target, dictionary, rule);
        } else {
            writeOut(out, dictionary);
        }
    } catch (const tools::OutputError& error) {
        made.removeEmpty();
        findings.error(targetName, error.what());
        return 2;
    }
    findings.line(summary(targetName, collector, base.nextNumber));
    return findings.worst() == Severity::warning ? 1 : 0;
}

}  // namespace kvizor::import
