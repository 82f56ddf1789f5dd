// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/word_import/append_base.h"

#include "dictionary/entry_syntax.h"
#include "tools/word_import/read_outcome.h"
#include "tools/shared/dictionary_check.h"
#include "tools/shared/entry_reading.h"
#include "tools/shared/memory_file_access.h"
#include "tools/shared/output_file.h"
#include "tools/shared/tool_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kvizor::import {

namespace {

using check::Diagnostic;
using check::Severity;

// The file's bytes, read once through `access`.
std::string readBytes(const std::string& path, FileAccess& access)
{
    auto failed = [](int error) {
        return ImportError(
            tools::withArgs(tools::toolText("kvizor-import", "cannot read: %1"), {std::strerror(error)}));
    };
    const int fd = access.openForReading(path.c_str());
    if (fd < 0) throw failed(errno);
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = access.read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            access.close(fd);
            throw failed(error);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    access.close(fd);
    return bytes;
}

// Whether bytes other than blanks follow the Ctrl-Z at `offset`.
bool textAfter(std::string_view bytes, std::uint64_t offset)
{
    return std::any_of(bytes.begin() + static_cast<std::ptrdiff_t>(offset) + 1, bytes.end(),
                       [](char c) { return !byte::isControlOrBlank(static_cast<unsigned char>(c)); });
}

}  // namespace

AppendBase readAppendBase(const std::string& path, const std::function<void(const Diagnostic&)>& report,
                          FileAccess& access)
{
    AppendBase base;
    std::string bytes;
    try {
        const tools::OutputPlace place = tools::inspectOutput(path);
        if (place == tools::OutputPlace::free) return base;
        if (place == tools::OutputPlace::symbolicLink)
            throw ImportError(
                tools::toolText("kvizor-import",
                                "is a symbolic link: --append adds only to a regular file (name the file it "
                                "points to); it is left as it is"));
        base.lock = std::make_unique<tools::LockedFile>(path);
    } catch (const tools::OutputError& error) {
        throw ImportError(error.what());
    }
    bytes = readBytes(path, access);

    tools::MemoryFileAccess memory(bytes);
    const auto findings = check::checkDictionary(path, memory);
    if (check::exitStatus(findings) == 2) {
        for (const Diagnostic& finding : findings)
            if (finding.severity == Severity::error) report(finding);
        throw ImportError(tools::withArgs(
            tools::toolText("kvizor-import",
                            "has errors: nothing is appended to it (kvizor-check %1 lists them; kvizor-import "
                            "--format kvizor repairs the numbering)"),
            {path}));
    }

    std::int64_t expected = 1;
    std::optional<Diagnostic> misnumbered;
    std::optional<EndMark> endMark;
    const auto failure = check::readEntries(
        path, memory,
        [&](const Entry& entry) {
            if (!misnumbered && entry.number != expected)
                misnumbered = Diagnostic{
                    Severity::error, entry.line, entry.column,
                    tools::withArgs(tools::toolText("kvizor-import",
                                                    "number %1 where %2 is due: --append numbers on only after "
                                                    "entries numbered 1 to N in their order"),
                                    {entry.numberRunText(), std::to_string(expected)})};
            ++expected;
        },
        endMark);
    if (failure)
        throw ImportError(tools::withArgs(tools::toolText("kvizor-import", "cannot read: %1"), {failure->what()}));
    if (misnumbered) {
        report(*misnumbered);
        throw ImportError(
            tools::withArgs(tools::toolText("kvizor-import",
                                            "nothing is appended: repair the numbering first with --format kvizor "
                                            "(kvizor-import --format kvizor --force -o %1 %1)"),
                            {path}));
    }
    std::size_t kept = bytes.size();
    if (endMark) {
        if (textAfter(bytes, endMark->offset)) {
            report(Diagnostic{
                Severity::error, endMark->line, endMark->column,
                tools::toolText("kvizor-import",
                                "the program stops reading at this Ctrl-Z, and text follows it that the quiz "
                                "never shows")});
            throw ImportError(
                tools::toolText("kvizor-import",
                                "nothing is appended, so that no text is lost or hidden: remove the Ctrl-Z, or "
                                "the text after it, first"));
        }
        kept = static_cast<std::size_t>(endMark->offset);
        base.end = bytes.substr(kept);
    }
    bytes.resize(kept);
    if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    base.bytes = std::move(bytes);
    base.nextNumber = expected;
    return base;
}

void checkRoomFor(const AppendBase& base, std::uint64_t written)
{
    if (written > 0 && base.nextNumber - 1 + static_cast<std::int64_t>(written) > largestEntryNumber)
        throw ImportError(tools::withArgs(
            tools::toolText("kvizor-import",
                            "the list is full: its last entry is numbered %1, and %2 more would pass %3, "
                            "the largest number the program reads; nothing is "
                            "appended"),
            {std::to_string(base.nextNumber - 1), std::to_string(written), std::to_string(largestEntryNumber)}));
}

}  // namespace kvizor::import
