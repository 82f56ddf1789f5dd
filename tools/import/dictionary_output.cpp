// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/import/dictionary_output.h"

#include "dictionary/reading_passes.h"
#include "tools/import/read_outcome.h"
#include "tools/shared/dictionary_check.h"
#include "tools/shared/entry_reading.h"
#include "tools/shared/output_file.h"

#include <QFile>

#include <algorithm>

namespace kvizor::import {

namespace {

QString qtPath(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

// How many bytes of the dictionary the program reads: up to the Ctrl-Z where its
// reader stops, or all of them.
std::size_t readLength(const std::string& path, std::size_t size)
{
    std::optional<EndMark> endMark;
    const auto failure = check::readEntries(path, posixFileAccess(), [](const Entry&) {}, endMark);
    if (failure) throw ImportError(std::string("cannot read: ") + failure->what());
    return endMark ? static_cast<std::size_t>(std::min<std::uint64_t>(endMark->offset, size)) : size;
}

}  // namespace

AppendBase readAppendBase(const std::string& path, const std::function<void(const check::Diagnostic&)>& report)
{
    AppendBase base;
    if (!tools::fileExists(path)) return base;
    const auto findings = check::checkDictionary(path);
    if (check::exitStatus(findings) == 2) {
        for (const check::Diagnostic& finding : findings)
            if (finding.severity == check::Severity::error) report(finding);
        throw ImportError("has errors: nothing is appended to it (kvizor-check " + path +
                          " lists them; kvizor-import --format kvizor repairs the numbering)");
    }
    QFile file(qtPath(path));
    if (!file.open(QIODevice::ReadOnly)) throw ImportError("cannot read: " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    base.bytes.assign(bytes.constData(), readLength(path, static_cast<std::size_t>(bytes.size())));
    if (!base.bytes.empty() && base.bytes.back() != '\n') base.bytes += '\n';

    std::int32_t entryCount = 0;
    DictionaryFile dictionary(path);
    try {
        countEntries(dictionary, entryCount);
    } catch (const InOutError& error) {
        throw ImportError(std::string("cannot read: ") + error.what());
    }
    base.nextNumber = static_cast<std::int64_t>(entryCount) + 1;
    return base;
}

}  // namespace kvizor::import
